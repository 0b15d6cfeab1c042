#!/usr/bin/env bash
# Builds the installable Debian package of Zadeduza: package.sh [--check] [BUILD_FOLDER]
# Without a folder it makes a release build in build-package; with one it packages that build as
# it is. The .deb is written to BUILD_FOLDER/package. --check then checks the package
# (scripts/check-package.sh): its contents, the desktop entry, the AppStream metadata, lintian, and
# (as root) installing it, running the installed program and removing it again.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
check=false
if [[ "${1:-}" == "--check" ]]; then
    check=true
    shift
fi
folder=${1:-}

"$top/scripts/install-packages.sh" --package
if [[ -z "$folder" ]]; then
    folder="$top/build-package"
    "$top/scripts/build.sh" "$folder" -DCMAKE_BUILD_TYPE=Release -DZADEDUZA_TESTS=OFF -DZADEDUZA_BENCH=OFF
else
    folder=$(cd "$folder" && pwd)
    cmake --build "$folder" -j "$(nproc)" --target zadeduza zadeduza_packaging_files
fi

rm -rf "$folder/package"
(cd "$folder" && cpack -G DEB -B "$folder/package" >/dev/null)
deb=$(ls "$folder"/package/zadeduza_*.deb)
echo "Package: $deb"
if $check; then
    "$top/scripts/check-package.sh" "$deb"
fi

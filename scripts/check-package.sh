#!/usr/bin/env bash
# Checks a built Zadeduza package: check-package.sh ZADEDUZA.deb
#  - dpkg-deb --contents lists the program, the shipped program folder, the desktop entry, the
#    icons, the AppStream metadata and the manual page;
#  - desktop-file-validate and appstreamcli validate pass; lintian reports no error;
#  - as root: the package installs (dpkg -i, then apt-get -f install for its dependencies), the
#    installed "zadeduza --version" answers, the installed program starts on Xvfb and fills a
#    fresh program folder from /usr/share/zadeduza; then the package is removed again (unless it
#    was installed before the check).
set -euo pipefail
deb=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$(mktemp -d)
xvfb_pid=
program_pid=
installed_here=false
cleanup() {
    [[ -n "$program_pid" ]] && kill "$program_pid" 2>/dev/null || true
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
    if $installed_here; then
        dpkg -r zadeduza >/dev/null || echo "check-package: could not remove zadeduza again" >&2
    fi
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "check-package: $*" >&2
    exit 1
}

app_id=io.github.zadeduza.zadeduza
expected=(
    ./usr/bin/zadeduza
    ./usr/share/zadeduza/DOrArure.dta
    ./usr/share/zadeduza/DAZora.txt
    ./usr/share/zadeduza/RAZedu.txt
    ./usr/share/applications/$app_id.desktop
    ./usr/share/metainfo/$app_id.metainfo.xml
    ./usr/share/icons/hicolor/scalable/apps/zadeduza.svg
    ./usr/share/icons/hicolor/48x48/apps/zadeduza.png
    ./usr/share/icons/hicolor/256x256/apps/zadeduza.png
    ./usr/share/man/man1/zadeduza.1.gz
    ./usr/share/doc/zadeduza/copyright
)
contents=$(dpkg-deb --contents "$deb" | awk '{print $NF}')
for path in "${expected[@]}"; do
    grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
done
echo "check-package: contents complete"
dpkg-deb --field "$deb" Depends | grep -q "libqt6widgets6" || fail "the computed dependencies lack Qt"

dpkg-deb --extract "$deb" "$work/root"
desktop-file-validate "$work/root/usr/share/applications/$app_id.desktop"
appstreamcli validate --no-net --pedantic "$work/root/usr/share/metainfo/$app_id.metainfo.xml"
if command -v man >/dev/null; then
    man --warnings -l "$work/root/usr/share/man/man1/zadeduza.1.gz" >/dev/null 2>"$work/man.err" ||
        fail "the manual page does not format"
    [[ ! -s "$work/man.err" ]] || fail "the manual page has faults: $(cat "$work/man.err")"
fi

# Lintian: errors fail the check; the warnings left are listed.
lintian --fail-on error --tag-display-limit 0 "$deb" | tee "$work/lintian.txt"
echo "check-package: lintian reports no error"

if [[ $(id -u) -ne 0 ]]; then
    echo "check-package: not root, so the package is not installed and run"
    exit 0
fi
if ! dpkg-query -W -f='${Status}' zadeduza 2>/dev/null | grep -q 'install ok installed'; then
    installed_here=true
fi
export DEBIAN_FRONTEND=noninteractive
dpkg -i "$deb" >/dev/null || apt-get -f install -y -q --no-install-recommends >/dev/null
dpkg-query -W -f='${Status}' zadeduza | grep -q 'install ok installed' || fail "the package did not install"
version=$(/usr/bin/zadeduza --version)
[[ "$version" == "zadeduza "* ]] || fail "zadeduza --version answered \"$version\""
echo "check-package: installed; $version"

# The installed program on a virtual X server, with a home of its own: it fills a fresh program
# folder from /usr/share/zadeduza and shows its main window.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do
    [[ -s "$work/display" ]] && break
    sleep 0.1
done
[[ -s "$work/display" ]] || fail "Xvfb did not start"
display=":$(head -n1 "$work/display")"
mkdir -p -m 700 "$work/home"
env -i PATH=/usr/bin:/bin HOME="$work/home" DISPLAY="$display" XDG_RUNTIME_DIR="$work/home" \
    /usr/bin/zadeduza >"$work/program.log" 2>&1 &
program_pid=$!
folder="$work/home/.local/share/zadeduza"
for _ in $(seq 300); do
    if DISPLAY="$display" xdotool search --onlyvisible --pid "$program_pid" --name '^Zadeduza$' >/dev/null 2>&1; then
        break
    fi
    kill -0 "$program_pid" 2>/dev/null || fail "the installed program ended at start: $(cat "$work/program.log")"
    sleep 0.1
done
DISPLAY="$display" xdotool search --onlyvisible --pid "$program_pid" --name '^Zadeduza$' >/dev/null ||
    fail "the installed program showed no main window"
for file in /usr/share/zadeduza/*; do
    cmp -s "$file" "$folder/$(basename "$file")" || fail "the program folder lacks $(basename "$file")"
done
echo "check-package: the installed program runs and seeded $folder from /usr/share/zadeduza"

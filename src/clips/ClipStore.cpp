/*
 * Keeps the store's rules on every change. Add refuses empty, overlong or duplicate text and drops
 * the oldest clip when full, Delete checks its index, and SetClips truncates.
 */
#include "clips/ClipStore.h"

#include <algorithm>

ClipStore::AddOutcome ClipStore::Add(const QString& text) {
    if (text.isEmpty() || text.size() > MaxClipLength) {
        return {};
    }
    const auto same = std::find(clips_.begin(), clips_.end(), text);
    if (same != clips_.end()) {
        return {AddResult::Duplicate, static_cast<int>(same - clips_.begin())};
    }
    // A full store loses index 0, the oldest clip, so the new clip lands at index 11.
    if (Count() == MaxClips) {
        clips_.erase(clips_.begin());
    }
    clips_.push_back(text);
    return {AddResult::Stored, Count() - 1};
}

bool ClipStore::Delete(int index) {
    if (index < 0 || index >= Count()) {
        return false;
    }
    clips_.erase(clips_.begin() + index);
    return true;
}

void ClipStore::SetClips(std::vector<QString> clips) {
    // Keeps the first twelve entries in the order they are given.
    if (clips.size() > MaxClips) {
        clips.resize(MaxClips);
    }
    clips_ = std::move(clips);
}

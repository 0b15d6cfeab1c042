#pragma once

#include <QString>

#include <vector>

// The clips: the last twelve different texts copied, oldest first. A clip has 1 to 4000 characters,
// and no text enters the store while an equal clip (exact comparison) is in it.
class ClipStore {
public:
    static constexpr int MaxClips = 12;
    static constexpr int MaxClipLength = 4000;

    enum class AddResult { Stored, Duplicate, Refused };
    struct AddOutcome {
        AddResult Result = AddResult::Refused;
        int Index = -1; // the clip's index (0 = oldest), for Stored and Duplicate
    };

    // Stores the text as the newest clip, pushing out the oldest when the store is full. An empty
    // text or one over MaxClipLength is refused; a text equal to a clip keeps that clip's place.
    AddOutcome Add(const QString& text);
    // Removes clip `index`; the later clips move up. False for an index that holds no clip.
    bool Delete(int index);
    void Clear() { clips_.clear(); }
    // Replaces the whole store (the clip file's clips); clips past MaxClips are dropped.
    void SetClips(std::vector<QString> clips);

    const std::vector<QString>& Clips() const { return clips_; }
    int Count() const { return static_cast<int>(clips_.size()); }
    bool IsEmpty() const { return clips_.empty(); }
    // The documented slot number of the next clip: the number of clips plus 1.
    int NextClipSlot() const { return Count() + 1; }

private:
    std::vector<QString> clips_;
};

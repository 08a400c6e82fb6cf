// The steps of a save, named so that a test can stop the save at each of them
// and kill it there. Only the build of the store made for that test
// (TIKORA_SAVE_STEPS) tells of them; in the program they compile to nothing.
#pragma once

namespace tikora::store {

enum class SaveStep {
    TurnTaken,        // the folder's turn held, nothing written yet
    LeftoverRemoved,  // a killed save's temporary file gone
    TemporaryCreated, // an empty temporary file beside the file
    Written,          // after each write of a part of the new bytes
    HandedOn,         // the temporary file has the old one's permissions
    Synced,           // the temporary file's bytes on the disk
    Renamed,          // the new file at the path
    FolderSynced,     // the rename on the disk
};

#ifdef TIKORA_SAVE_STEPS
// Called at each step of every save, when set.
inline void (*WatchSaveSteps)(SaveStep step) = nullptr;

inline void Reached(SaveStep step) {
    if (WatchSaveSteps != nullptr) {
        WatchSaveSteps(step);
    }
}
#else
inline void Reached(SaveStep) {}
#endif

} // namespace tikora::store

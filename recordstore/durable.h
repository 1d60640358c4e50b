// Changing files so that a failure or an interruption at any point leaves the
// old file or the new one, never a part of either: a new file is written
// whole and put on disk before it takes the old one's name, and the folder is
// put on disk after names change. Every change of a file made here first
// calls a hook (the record store's fileChanges): tests make any step
// fail there, as a full disk would, or stop the program there, as a power
// cut would.
#pragma once

#include <filesystem>
#include <functional>
#include <span>

namespace vm {

// Called with the file about to change; raising from it stops the change.
using FileChangeHook = std::function<void(const std::filesystem::path& file)>;

// How files that must survive a failure are changed.
struct FileChanges {
    // Called before each change; empty in play.
    FileChangeHook before;
    // Whether each step waits until its files are on disk. Always in play; a
    // test that runs a save through every one of its steps may skip the
    // waiting, since the order of the steps is what it checks.
    bool sync = true;
};

// How far a written file is put on disk before the step returns: not at all
// (a working file the system writes out in its own time), started (the disk
// starts writing it; syncFile later waits for it), or whole.
enum class OnDisk { Later, Started, Now };

// Each step calls the hook (when set) first and raises DataError naming the
// file when the change fails (DiskFull when the disk has no room left). With `changes.sync` false nothing waits for the disk.
// Creates or replaces the file with the bytes.
void writeFileDurably(const FileChanges& changes, const std::filesystem::path& path,
                      std::span<const unsigned char> bytes, OnDisk onDisk = OnDisk::Now);
// Writes the bytes over what the file holds (creating it when missing), then
// cuts it to their length: a file's pages are written over where they lie
// rather than let go of and taken afresh.
void writeOverFileDurably(const FileChanges& changes, const std::filesystem::path& path,
                          std::span<const unsigned char> bytes, OnDisk onDisk = OnDisk::Now);
// Copies a file, replacing the target.
void copyFileDurably(const FileChanges& changes, const std::filesystem::path& from, const std::filesystem::path& to,
                     OnDisk onDisk = OnDisk::Now);
// Gives a file another name, replacing any file of that name in one step.
void renameFile(const FileChanges& changes, const std::filesystem::path& from, const std::filesystem::path& to);
// Sets a damaged file (or whatever stands under its name: a folder, a pipe)
// aside under the first free name of <path>.damaged, <path>.damaged2 and on,
// so that an earlier one stays too, and returns that name.
std::filesystem::path setAsideDamaged(const FileChanges& changes, const std::filesystem::path& path);
// Whether a plain file stands under the name and is the only name of its
// bytes: not a folder, a pipe or a link, nor another name of a file elsewhere
// (a hard link), whose bytes a write would change too.
bool isFileOfItsOwn(const std::filesystem::path& path);
// Deletes a file; one that does not exist is no error.
void removeFile(const FileChanges& changes, const std::filesystem::path& path);

// Waits until a file written before is wholly on disk.
void syncFile(const FileChanges& changes, const std::filesystem::path& path);
// Puts a folder's names on disk, so that new and renamed files in it survive a
// power cut.
void syncFolder(const FileChanges& changes, const std::filesystem::path& folder);

// Writes the bytes over a working file (creating it when missing) and cuts it
// to their length; no hook, nothing waits for the disk, and a failure raises
// DataError (DiskFull for want of room) naming the file. The file is not emptied first: emptying a file
// whose last contents are still being written out makes the file system wait
// for that write, and has it write the new contents out at once on close, so
// a file rewritten many times a turn would stall the turn on the disk.
void overwriteFile(const std::filesystem::path& path, std::span<const unsigned char> bytes);

// <path>.new: the name a new file is written under before it replaces <path>.
std::filesystem::path stagedName(const std::filesystem::path& path);

// Replaces a file as one change: the bytes are written whole and put on disk
// as <path>.new, which then takes the file's name, and the folder is synced. On
// a failure the old file stays as it was.
void replaceFileWhole(const FileChanges& changes, const std::filesystem::path& path,
                      std::span<const unsigned char> bytes);

}  // namespace vm

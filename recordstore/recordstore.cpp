/*
 * Keeps a game's open RecordFiles in files_, one per file number, with three side lists: kept_
 * holds files parked by openKeeping or setAside, oldest first; preloaded_ holds file contents that
 * the next open() of the same path uses instead of reading the disk; spare_ holds memory blocks
 * that closeAll took from the files it closed, which spareBlock hands back out. Each path that
 * drops a file flushes it first, and closeAll releases blocks only after flushAll has succeeded.
 */
#include "recordstore/recordstore.h"

#include <stdexcept>
#include <string>

namespace vm {

// The preloaded bytes for a path are used once and then erased, so a second open() of that path
// reads from disk. The close() call also flushes the files kept aside under this number.
RecordFile& RecordStore::open(int fileNo, const std::filesystem::path& path, int recordLength, bool strict) {
    if (fileNo < 0 || fileNo >= kMaxFileNumber) throw std::logic_error("bad file number " + std::to_string(fileNo));
    close(fileNo);
    auto& slot = files_[static_cast<std::size_t>(fileNo)];
    for (auto it = preloaded_.begin(); it != preloaded_.end(); ++it) {
        if (it->first != path) continue;
        FileBytes bytes = std::move(it->second);
        preloaded_.erase(it);
        slot = std::make_unique<RecordFile>(path, recordLength, strict, std::move(bytes));
        return *slot;
    }
    slot = std::make_unique<RecordFile>(path, recordLength, strict);
    return *slot;
}

void RecordStore::preload(std::filesystem::path path, FileBytes bytes) {
    preloaded_.emplace_back(std::move(path), std::move(bytes));
}

RecordFile& RecordStore::openKeeping(int fileNo, const std::filesystem::path& path, int recordLength, bool strict,
                                     int keep) {
    if (fileNo < 0 || fileNo >= kMaxFileNumber) throw std::logic_error("bad file number " + std::to_string(fileNo));
    auto& slot = files_[static_cast<std::size_t>(fileNo)];
    // When the file is already current, it is returned as it stands and kept_ is not touched.
    if (slot && slot->path() == path) return *slot;
    std::unique_ptr<RecordFile> taken;
    for (auto it = kept_.begin(); it != kept_.end(); ++it) {
        if (it->first == fileNo && it->second->path() == path) {
            taken = std::move(it->second);
            kept_.erase(it);
            break;
        }
    }
    if (!taken) taken = std::make_unique<RecordFile>(path, recordLength, strict);
    // The replaced file goes to the back of kept_, so the front of kept_ always holds the files of
    // this number that were used longest ago.
    if (slot) kept_.emplace_back(fileNo, std::move(slot));
    slot = std::move(taken);
    // Beyond the limit, the files of this number used longest ago go to disk and close.
    int aside = 0;
    for (const auto& k : kept_)
        if (k.first == fileNo) ++aside;
    // The keep count includes the current file, so at most keep - 1 files stay aside. For example,
    // with keep 3 and three files aside, the loop flushes and erases the first one and leaves two.
    // A keep of 1 or less closes every file aside under the number.
    for (auto it = kept_.begin(); it != kept_.end() && aside > keep - 1;) {
        if (it->first != fileNo) {
            ++it;
            continue;
        }
        it->second->flush();
        it = kept_.erase(it);
        --aside;
    }
    return *slot;
}

void RecordStore::setAside(int fileNo) {
    if (!isOpen(fileNo)) return;
    // No limit is applied here. kept_ can grow past `keep` until the next openKeeping for this
    // number trims it.
    kept_.emplace_back(fileNo, std::move(files_[static_cast<std::size_t>(fileNo)]));
}

const RecordFile* RecordStore::keptAside(int fileNo, const std::filesystem::path& path) const {
    for (const auto& k : kept_)
        if (k.first == fileNo && k.second->path() == path) return k.second.get();
    return nullptr;
}

void RecordStore::close(int fileNo) {
    if (fileNo < 0 || fileNo >= kMaxFileNumber) return;
    // Files kept aside are flushed and dropped even when no current file is open under the number.
    for (auto it = kept_.begin(); it != kept_.end();) {
        if (it->first != fileNo) {
            ++it;
            continue;
        }
        it->second->flush();
        it = kept_.erase(it);
    }
    auto& slot = files_[static_cast<std::size_t>(fileNo)];
    if (!slot) return;
    slot->flush();
    slot.reset();
}

void RecordStore::closeAll() {
    // Every change goes to disk before any file closes: a file that cannot be
    // written leaves them all open, the game they hold whole in memory.
    flushAll();
    std::vector<FileBytes> blocks;
    for (int i = 0; i < kMaxFileNumber; ++i) {
        auto& slot = files_[static_cast<std::size_t>(i)];
        if (slot) {
            FileBytes block = slot->release();
            slot.reset();
            if (block.capacity() > 0) blocks.push_back(std::move(block));
        }
        close(i);  // the files kept aside under the number
    }
    // Blocks from an earlier closeAll or from keepSpareBlock are dropped here and replaced by this
    // closeAll's blocks.
    spare_ = std::move(blocks);
}

// Picks the smallest block that fits. For example, with capacities of 4, 64 and 16 KiB and n of 10
// KiB, the 16 KiB block is removed from spare_ and returned.
FileBytes RecordStore::spareBlock(std::size_t n) {
    auto best = spare_.end();
    for (auto it = spare_.begin(); it != spare_.end(); ++it)
        if (it->capacity() >= n && (best == spare_.end() || it->capacity() < best->capacity())) best = it;
    if (best == spare_.end()) return {};
    FileBytes block = std::move(*best);
    spare_.erase(best);
    return block;
}

void RecordStore::flushAll() {
    for (auto& f : files_)
        if (f) f->flush();
    for (auto& k : kept_) k.second->flush();
}

bool RecordStore::holds(int fileNo, const std::filesystem::path& path) const {
    if (isOpen(fileNo) && files_[static_cast<std::size_t>(fileNo)]->path() == path) return true;
    for (const auto& k : kept_)
        if (k.first == fileNo && k.second->path() == path) return true;
    return false;
}

// The current file is checked before the files kept aside, so a match in the current slot wins.
const RecordFile* RecordStore::held(int fileNo, std::uint64_t identity) const {
    if (isOpen(fileNo) && files_[static_cast<std::size_t>(fileNo)]->identity() == identity)
        return files_[static_cast<std::size_t>(fileNo)].get();
    for (const auto& k : kept_)
        if (k.first == fileNo && k.second->identity() == identity) return k.second.get();
    return nullptr;
}

void RecordStore::notOpen(int fileNo) {
    throw std::logic_error("record file " + std::to_string(fileNo) + " is not open");
}

}  // namespace vm

#include "recordstore/recordstore.h"

#include <stdexcept>
#include <string>

namespace vm {

RecordFile& RecordStore::open(int fileNo, const std::filesystem::path& path, int recordLength, bool strict) {
    if (fileNo < 0 || fileNo >= kMaxFileNumber) throw std::logic_error("bad file number " + std::to_string(fileNo));
    close(fileNo);
    files_[static_cast<std::size_t>(fileNo)] = std::make_unique<RecordFile>(path, recordLength, strict);
    return *files_[static_cast<std::size_t>(fileNo)];
}

void RecordStore::close(int fileNo) {
    if (fileNo < 0 || fileNo >= kMaxFileNumber) return;
    auto& slot = files_[static_cast<std::size_t>(fileNo)];
    if (!slot) return;
    slot->flush();
    slot.reset();
}

void RecordStore::closeAll() {
    for (int i = 0; i < kMaxFileNumber; ++i) close(i);
}

void RecordStore::flushAll() {
    for (auto& f : files_)
        if (f) f->flush();
}

bool RecordStore::isOpen(int fileNo) const {
    return fileNo >= 0 && fileNo < kMaxFileNumber && files_[static_cast<std::size_t>(fileNo)] != nullptr;
}

RecordFile& RecordStore::file(int fileNo) {
    if (!isOpen(fileNo)) throw std::logic_error("record file " + std::to_string(fileNo) + " is not open");
    return *files_[static_cast<std::size_t>(fileNo)];
}

const RecordFile& RecordStore::file(int fileNo) const {
    if (!isOpen(fileNo)) throw std::logic_error("record file " + std::to_string(fileNo) + " is not open");
    return *files_[static_cast<std::size_t>(fileNo)];
}

}  // namespace vm

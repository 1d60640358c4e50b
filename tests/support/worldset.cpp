#include "support/worldset.h"

#include "recordstore/filetable.h"
#include "recordstore/recordfile.h"

namespace fs = std::filesystem;

std::vector<unsigned char> WorldSet::recordBytes(const std::string& base, int n, int length) {
    unsigned seed = 0;
    for (char c : base) seed = seed * 31u + static_cast<unsigned char>(c);
    std::vector<unsigned char> rec(static_cast<std::size_t>(length));
    for (std::size_t i = 0; i < rec.size(); ++i) rec[i] = static_cast<unsigned char>(seed + static_cast<unsigned>(n) * 7u + i);
    return rec;
}

WorldSet::WorldSet(int recordsPerFile) {
    fs::create_directories(data());
    fs::create_directories(user());
    auto writeSet = [&](const std::string& base, int length) {
        std::vector<unsigned char> bytes;
        for (int n = 1; n <= recordsPerFile; ++n) {
            auto rec = recordBytes(base, n, length);
            bytes.insert(bytes.end(), rec.begin(), rec.end());
        }
        vm::writeWholeFile(data() / (base + ".gam"), bytes);
    };
    for (const auto& name : vm::worldSetNames()) writeSet(name, vm::recordLengthOfName(name));
    writeSet("fact", vm::recordLengthOf(vm::kFactFile));
    writeSet("cb", vm::recordLengthOf(vm::kCbFile));
    writeSet("ca", vm::recordLengthOf(vm::kCaFile));
    vm::writeWholeFile(data() / "empty.gam", {});
    vm::writeWholeFile(data() / "highscore.gam", {});

    vm::PreferencesRecord prefs;
    prefs.currencySymbol = "\xa3";
    prefs.exchangeRate = 1.0f;
    std::vector<unsigned char> p(static_cast<std::size_t>(vm::PreferencesRecord::kLength));
    vm::encodeRecord(prefs, p.data());
    vm::writeWholeFile(data() / "prefs.gam", p);

    vm::Folders f;
    f.program = dir_.path() / "program";
    f.user = user();
    game_ = std::make_unique<vm::Game>(std::move(f));
}

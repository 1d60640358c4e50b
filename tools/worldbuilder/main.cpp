// World builder: compiles the text sources of data/ into the shipped record
// files of Data/.
//
//   worldbuilder <sourceDir> <outputDir>
//
// Nothing is written unless every source is sound; each mistake is printed as
// "data/<file>:<line>: <field>: <message>".
#include <filesystem>
#include <iostream>

#include "recordstore/recordfile.h"
#include "tools/worldbuilder/builder.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: worldbuilder <sourceDir> <outputDir>\n";
        return 2;
    }
    const fs::path source = argv[1];
    const fs::path out = argv[2];
    if (!fs::is_directory(source)) {
        std::cerr << source.string() << ": no such folder\n";
        return 2;
    }
    const vm::BuiltWorld world = vm::buildWorld(source);
    if (!world.errors.empty()) {
        for (const auto& e : world.errors) std::cerr << e << "\n";
        std::cerr << world.errors.size() << " error(s); nothing written\n";
        return 1;
    }
    try {
        fs::create_directories(out);
        for (const auto& [name, bytes] : world.files) vm::writeWholeFile(out / name, bytes);
        std::cout << "world: " << world.files.size() << " files written to " << out.string() << "\n";
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}

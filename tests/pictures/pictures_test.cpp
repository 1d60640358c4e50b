// Every shipped picture exists beside the program and is a whole JPEG of the
// size the screens were laid out for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "support/tempdir.h"
#include "tools/picturemaker/catalogue.h"

namespace {

namespace fs = std::filesystem;

// Frame size read from a JPEG's start-of-frame header; expectPicture compares both fields with the
// size the picture is expected to have.
struct JpegSize {
    int width;
    int height;
};

// Reads the frame size from a baseline or progressive JPEG; nothing for a
// file that is not a complete JPEG (no start or end marker, no frame header).
std::optional<JpegSize> jpegSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The whole file is read into memory. A file that cannot be opened gives an empty vector,
    // which the size check below rejects.
    const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // At least four bytes are needed, and the file must begin with the start-of-image marker FF
    // D8.
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return std::nullopt;
    // The file must end with the end-of-image marker FF D9. A file cut short loses this ending,
    // which is what the truncation test relies on.
    if (b[b.size() - 2] != 0xFF || b[b.size() - 1] != 0xD9) return std::nullopt;
    // Segments are walked from just after the two-byte start marker.
    std::size_t i = 2;
    // Stopping while i + 9 < size keeps every byte up to b[i + 8], the low byte of the width,
    // inside the buffer before a frame header is read.
    while (i + 9 < b.size()) {
        // Each segment must begin with 0xFF; anything else ends the search with nothing.
        if (b[i] != 0xFF) return std::nullopt;
        const unsigned char marker = b[i + 1];
        // The big-endian segment length counts its own two bytes and the payload but not the
        // marker. For example, 00 10 is 16, so the next segment starts 18 bytes on.
        const std::size_t length = static_cast<std::size_t>(b[i + 2] << 8 | b[i + 3]);
        // The start-of-frame markers are C0 to CF, leaving out C4, C8 and CC, which are not frame
        // headers.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        // A frame header has a precision byte at i + 4, then the height at i + 5..6 and the width
        // at i + 7..8, so the width is taken from the later pair.
        if (frame) return JpegSize{b[i + 7] << 8 | b[i + 8], b[i + 5] << 8 | b[i + 6]};
        i += 2 + length;
    }
    // The segments ran out before any frame header was found.
    return std::nullopt;
}

// A failed ASSERT returns only from this helper, so a caller's loop goes on to check the next
// picture. SCOPED_TRACE tags each failure with the file's path.
void expectPicture(const fs::path& file, int width, int height) {
    SCOPED_TRACE(file.string());
    ASSERT_TRUE(fs::exists(file));
    const auto size = jpegSize(file);
    ASSERT_TRUE(size.has_value()) << "not a complete JPEG";
    EXPECT_EQ(size->width, width);
    EXPECT_EQ(size->height, height);
}

// Every picture path is resolved under the folder given by VM_PROGRAM_DIR.
const fs::path kProgram = VM_PROGRAM_DIR;

#ifndef VM_PICTURES_BUILT
// GTEST_SKIP returns from the test body, so tests that need the drawn files do nothing further in
// builds without pictures.
#define SKIP_WITHOUT_PICTURES() GTEST_SKIP() << "pictures are drawn only in builds with Qt"
#else
// With pictures built, the macro is an empty statement, so the call site still ends in a
// semicolon.
#define SKIP_WITHOUT_PICTURES() (void)0
#endif

}  // namespace

// For each set, the pictures numbered 1 to count and the none.jpg placeholder must all be complete
// JPEGs of the set's width and height.
TEST(Pictures, EveryNumberedPictureAndItsPlaceholderHaveTheirSetsSize) {
    SKIP_WITHOUT_PICTURES();
    for (const pm::PictureSet& set : pm::kPictureSets) {
        const fs::path folder = kProgram / std::string(set.folder);
        for (int n = 1; n <= set.count; ++n) expectPicture(folder / pm::numberedName(set, n), set.width, set.height);
        expectPicture(folder / "none.jpg", set.width, set.height);
    }
}

// Button faces take their size from their kind. The splash and start pictures take the full screen
// size.
TEST(Pictures, EveryButtonFaceAndScreenPictureHasItsSize) {
    SKIP_WITHOUT_PICTURES();
    const fs::path graphics = kProgram / std::string(pm::kGraphicsFolder);
    for (const pm::Button& b : pm::kButtons) {
        const pm::ButtonSize size = pm::buttonSize(b.kind);
        expectPicture(graphics / std::string(b.file), size.width, size.height);
    }
    expectPicture(graphics / std::string(pm::kSplashFile), pm::kScreenWidth, pm::kScreenHeight);
    expectPicture(graphics / std::string(pm::kStartFile), pm::kScreenWidth, pm::kScreenHeight);
}

// No skip here: only names are checked, not files, so this test runs in every build.
TEST(Pictures, PictureNamesFitTheRecordsAndAreDistinct) {
    // Picture names are stored in 20- to 32-character record fields.
    std::vector<std::string> names;
    for (const pm::PictureSet& set : pm::kPictureSets) {
        // Only the highest number of each set is measured against the 20-character limit.
        EXPECT_LE(pm::numberedName(set, set.count).size(), 20u);
        // Numbers are zero-padded to three digits after the prefix, so 7 gives prefix + "007.jpg".
        EXPECT_EQ(pm::numberedName(set, 7), std::string(set.prefix) + "007.jpg");
    }
    // Only button files and the two screen pictures are checked for clashes; numbered set names
    // are not added.
    for (const pm::Button& b : pm::kButtons) names.emplace_back(b.file);
    names.emplace_back(pm::kSplashFile);
    names.emplace_back(pm::kStartFile);
    std::sort(names.begin(), names.end());
    // After sorting, any two equal names sit next to each other, so adjacent_find reaching the end
    // means all the names are distinct.
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}

TEST(Pictures, JpegReaderRejectsTruncatedFiles) {
    SKIP_WITHOUT_PICTURES();
    const fs::path whole = kProgram / std::string(pm::kGraphicsFolder) / "ok.jpg";
    std::ifstream in(whole, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The whole picture must parse first, so a refusal of the cut copy can only come from the cut.
    ASSERT_TRUE(jpegSize(whole).has_value());
    TempDir dir;
    const fs::path cut = dir.path() / "cut.jpg";
    // The temporary stream is flushed and closed at the end of this statement, before jpegSize
    // reads the file back.
    std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    // Keeping only the first half loses the FF D9 ending, so the reader must refuse the copy.
    EXPECT_FALSE(jpegSize(cut).has_value());
}

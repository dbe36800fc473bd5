// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// The pictures the game ships, as their formats are fixed: read straight from the files.

#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<unsigned char> Read(const std::string& name) {
    std::ifstream file(std::string(KELMORY_SOURCE_DIR) + "/assets/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::uint32_t LittleEndian(const std::vector<unsigned char>& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = value << 8 | bytes.at(at + static_cast<std::size_t>(i));
    }
    return value;
}

std::uint32_t BigEndian(const std::vector<unsigned char>& bytes, std::size_t at) {
    return std::uint32_t{bytes.at(at)} << 24 | std::uint32_t{bytes.at(at + 1)} << 16 |
           std::uint32_t{bytes.at(at + 2)} << 8 | bytes.at(at + 3);
}

TEST(Assets, BitmapsAre24BitUncompressedBottomUpAt96DotsPerInch) {
    struct Case {
        const char* file;
        std::uint32_t width, height, size;
    };
    for (const Case& c : {Case{"splash.bmp", 480, 360, 518454}, Case{"icon.bmp", 32, 32, 3126}}) {
        SCOPED_TRACE(c.file);
        const std::vector<unsigned char> bmp = Read(c.file);
        ASSERT_EQ(bmp.size(), c.size);
        EXPECT_EQ(bmp[0], 'B');
        EXPECT_EQ(bmp[1], 'M');
        EXPECT_EQ(LittleEndian(bmp, 2, 4), c.size);
        EXPECT_EQ(LittleEndian(bmp, 10, 4), 54u); // pixels right after the headers
        EXPECT_EQ(LittleEndian(bmp, 14, 4), 40u); // the 40-byte information header
        EXPECT_EQ(LittleEndian(bmp, 18, 4), c.width);
        EXPECT_EQ(LittleEndian(bmp, 22, 4), c.height); // positive: rows bottom-up
        EXPECT_EQ(LittleEndian(bmp, 26, 2), 1u);
        EXPECT_EQ(LittleEndian(bmp, 28, 2), 24u);
        EXPECT_EQ(LittleEndian(bmp, 30, 4), 0u); // uncompressed
        EXPECT_EQ(LittleEndian(bmp, 38, 4), 3780u);
        EXPECT_EQ(LittleEndian(bmp, 42, 4), 3780u);
    }
}

// 48 pixels is the smallest size an icon theme must have.
TEST(Assets, DesktopIconsComeInEverySizeFrom32To256) {
    for (std::uint32_t size : {32u, 48u, 64u, 128u, 256u}) {
        SCOPED_TRACE(size);
        const std::vector<unsigned char> png =
            Read("icons/kelmory-" + std::to_string(size) + ".png");
        ASSERT_GT(png.size(), 24u);
        EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
        EXPECT_EQ(BigEndian(png, 16), size);
        EXPECT_EQ(BigEndian(png, 20), size);
    }
}

} // namespace

namespace {

// The scalable icon: an SVG drawing on a square canvas, the backdrop and then the puzzle's
// own colours (the magenta of the Boa plates, the brown of its snake).
TEST(Assets, TheScalableIconIsASquareDrawingOfThePuzzle) {
    const std::vector<unsigned char> bytes = Read("icons/kelmory.svg");
    const std::string svg(bytes.begin(), bytes.end());
    ASSERT_FALSE(svg.empty());
    EXPECT_EQ(svg.rfind("<svg xmlns='http://www.w3.org/2000/svg'", 0), 0u);
    EXPECT_NE(svg.find("viewBox='0 0 256 256'"), std::string::npos);
    EXPECT_NE(svg.find("fill='#ff00ff'"), std::string::npos);
    EXPECT_NE(svg.find("fill='#7f5f00'"), std::string::npos);
    EXPECT_EQ(svg.find("<image"), std::string::npos) << "drawn, not a bitmap wrapped";
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

} // namespace

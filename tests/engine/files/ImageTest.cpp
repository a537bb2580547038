/*
 * Checks that the engine turns encoded pictures into the pixels a renderer needs, refuses bad
 * input with a log line, and saves pictures that load back. One 3 x 2 picture feeds many of the
 * cases: the fixtures encode it, the engine decodes it from memory, and the result is compared
 * byte for byte. Two parameterised tables cover the lossless formats and the damaged inputs. The
 * tests that touch the disk share a fixture with a resource tree, whose teardown also lifts the
 * write failure one of them injects. Encoded pictures carry straight alpha, while decoded ones are
 * expected premultiplied.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Bytes.h"
#include "FileUtilsTestSupport.h"
#include "ImageFixtures.h"
#include "LogCapture.h"
#include "platform/AtomicFile.h"
#include "platform/Image.h"

using cocos2d::Image;

namespace {

// 3 x 2 pixels, straight alpha: opaque red, half-transparent green, invisible blue,
// white, a quarter-opaque brown, opaque black.
const std::string kRgba = std::string(
    "\xff\x00\x00\xff"
    "\x00\xff\x00\x80"
    "\x00\x00\xff\x00"
    "\xff\xff\xff\xff"
    "\xc8\x64\x32\x40"
    "\x00\x00\x00\xff",
    24);

// The same pixels as the renderer must see them: colour multiplied by alpha, rounded.
const std::vector<unsigned char> kPremultiplied = {255, 0,   0,   255, 0,  128, 0,  128, 0, 0, 0, 0,
                                                   255, 255, 255, 255, 50, 25,  13, 64,  0, 0, 0, 255};

// Expects whole RGBA pixels, four bytes each, so the 24 bytes of kRgba become 18. Colours are
// copied as they stand, not multiplied: the invisible blue pixel turns into a solid blue one,
// which the RGB cases rely on.
std::string dropAlpha(const std::string& rgba) {
  std::string rgb;
  for (size_t i = 0; i < rgba.size(); i += 4) rgb += rgba.substr(i, 3);
  return rgb;
}

std::vector<unsigned char> pixelsOf(const Image& image) {
  return std::vector<unsigned char>(image.getData(), image.getData() + image.getDataLen());
}

// Passes pointer and size rather than a C string, because encoded pictures contain zero bytes. The
// size also lets an empty string reach the decoder as a length of 0.
bool decode(Image* image, const std::string& bytes) {
  return image->initWithImageData(reinterpret_cast<const unsigned char*>(bytes.data()),
                                  static_cast<ssize_t>(bytes.size()));
}

struct Lossless {
  const char* name;
  std::string bytes;
  Image::Format format;
  // Drives four expectations at once: the alpha flag, the premultiplied flag, 32 or 24 bits per
  // pixel, and which pixel list must come out.
  bool alpha;
};

class LosslessDecode : public testing::TestWithParam<Lossless> {};

TEST_P(LosslessDecode, GivesTheExactPixelsWithAlphaPremultiplied) {
  const Lossless& c = GetParam();
  // An empty string here means the fixture failed to encode, so the test stops before the decoder
  // gets the blame.
  ASSERT_FALSE(c.bytes.empty()) << "fixture";
  Image image;
  ASSERT_TRUE(decode(&image, c.bytes));
  EXPECT_EQ(image.getFileType(), c.format);
  EXPECT_EQ(image.getWidth(), 3);
  EXPECT_EQ(image.getHeight(), 2);
  EXPECT_EQ(image.hasAlpha(), c.alpha);
  EXPECT_EQ(image.hasPremultipliedAlpha(), c.alpha);
  EXPECT_EQ(image.getBitPerPixel(), c.alpha ? 32 : 24);
  const std::string rgb = dropAlpha(kRgba);
  // Premultiplying is channel * alpha / 255, rounded to nearest. The brown pixel 200, 100, 50 at
  // alpha 64 gives 50.2, 25.1 and 12.5490, so 50, 25 and 13; a decoder that truncates would give
  // 12 for the last and fail. Without alpha the colours must come through unchanged.
  const std::vector<unsigned char> expected =
      c.alpha ? kPremultiplied : std::vector<unsigned char>(rgb.begin(), rgb.end());
  EXPECT_EQ(pixelsOf(image), expected);
}

// The last argument turns each row's name into part of the test's name, so names must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Formats, LosslessDecode,
    testing::Values(Lossless{"pngRgba", fixtures::png(kRgba, 3, 2, 4), Image::Format::PNG, true},
                    Lossless{"pngRgb", fixtures::png(dropAlpha(kRgba), 3, 2, 3), Image::Format::PNG, false},
                    Lossless{"tiffRgba", fixtures::tiff(kRgba, 3, 2, 4), Image::Format::TIFF, true},
                    Lossless{"tiffRgb", fixtures::tiff(dropAlpha(kRgba), 3, 2, 3), Image::Format::TIFF, false},
                    Lossless{"webpRgba", fixtures::webp(kRgba, 3, 2, 4), Image::Format::WEBP, true},
                    Lossless{"webpRgb", fixtures::webp(dropAlpha(kRgba), 3, 2, 3), Image::Format::WEBP, false}),
    [](const testing::TestParamInfo<Lossless>& info) { return info.param.name; });

// Grey is copied into all three colour channels, and a grey picture with alpha is premultiplied as
// well: grey 255 at alpha 128 becomes 128 in every channel, while grey 100 at full alpha stays
// 100. The explicit string lengths keep zero bytes from ending the pixel data early.
TEST(Image, GreyPngsBecomeRgbOrRgba) {
  Image grey;
  ASSERT_TRUE(decode(&grey, fixtures::png(std::string("\x00\x80\xff", 3), 3, 1, 1)));
  EXPECT_FALSE(grey.hasAlpha());
  EXPECT_EQ(pixelsOf(grey), (std::vector<unsigned char>{0, 0, 0, 128, 128, 128, 255, 255, 255}));

  Image greyAlpha;
  ASSERT_TRUE(decode(&greyAlpha, fixtures::png(std::string("\xff\x80\x64\xff", 4), 2, 1, 2)));
  EXPECT_TRUE(greyAlpha.hasAlpha());
  EXPECT_EQ(pixelsOf(greyAlpha), (std::vector<unsigned char>{128, 128, 128, 128, 100, 100, 100, 255}));
}

// JPEG is lossy, so each channel may differ by 3 from the source. Both pictures are one flat
// colour, which keeps the coding error small. A grey source must also come out as three channels,
// hence the same 768-byte length for both rows.
TEST(Image, JpegDecodesToRgbCloseToTheSource) {
  const int size = 16;
  std::string rgb;
  for (int i = 0; i < size * size; ++i) rgb += "\xc8\x64\x32";
  std::string grey(size * size, '\x5a');
  const struct {
    std::string bytes;
    unsigned char r, g, b;
  } table[] = {{fixtures::jpeg(rgb, size, size, 3), 200, 100, 50}, {fixtures::jpeg(grey, size, size, 1), 90, 90, 90}};
  for (const auto& row : table) {
    Image image;
    ASSERT_TRUE(decode(&image, row.bytes));
    EXPECT_EQ(image.getFileType(), Image::Format::JPG);
    EXPECT_FALSE(image.hasAlpha());
    ASSERT_EQ(image.getDataLen(), size * size * 3);
    // Row 5, column 7: (5 * 16 + 7) * 3 = byte 261, a pixel away from the edges.
    const unsigned char* p = image.getData() + (5 * size + 7) * 3;
    EXPECT_NEAR(p[0], row.r, 3);
    EXPECT_NEAR(p[1], row.g, 3);
    EXPECT_NEAR(p[2], row.b, 3);
  }
}

struct Damaged {
  const char* name;
  std::string bytes;
  // A fragment the log must contain, usually the format's name, which shows that the input reached
  // the right decoder before it was refused.
  const char* logged;
};

class DamagedImage : public testing::TestWithParam<Damaged> {};

// A refused picture must leave the image without pixels and with width 0, so a caller who ignores
// the result cannot pick up half-decoded data. The capture has to exist before the decode to see
// its log line.
TEST_P(DamagedImage, IsRefusedWithALogLine) {
  const Damaged& c = GetParam();
  dftest::LogCapture log;
  Image image;
  EXPECT_FALSE(decode(&image, c.bytes));
  EXPECT_EQ(image.getData(), nullptr);
  EXPECT_EQ(image.getWidth(), 0);
  // Stops here when nothing was logged, since the message below reads the first line.
  ASSERT_FALSE(log.lines().empty());
  EXPECT_TRUE(log.contains(c.logged)) << log.lines()[0];
}

std::string half(const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); }

// Counts from 1, the last byte, up to the size of the string; 0 would point one past the end. XOR
// with a non-zero mask is certain to change the byte.
std::string flipped(std::string bytes, size_t fromEnd) {
  bytes[bytes.size() - fromEnd] = static_cast<char>(bytes[bytes.size() - fromEnd] ^ 0x55);
  return bytes;
}

// A fixed formula (11, 84, 157, ...) instead of random numbers, so a failure repeats on the next
// run.
std::string noise(size_t n) {
  std::string s;
  for (size_t i = 0; i < n; ++i) s.push_back(static_cast<char>((i * 73 + 11) & 0xff));
  return s;
}

// The red channel counts from 0 to 255 and starts over every four rows, so the picture is not flat
// and has more coded data to cut in half. The one-character string keeps red value 0, which a C
// string would lose.
std::string largeJpeg() {
  std::string rgb;
  for (int i = 0; i < 64 * 64; ++i) rgb += std::string(1, static_cast<char>(i)) + "\x40\x80";
  return fixtures::jpeg(rgb, 64, 64, 3);
}

// Builds one PNG chunk: payload length, type, payload, checksum. The length counts the payload
// alone, but the checksum covers type and payload together. An empty payload therefore still takes
// 12 bytes. The array of five is a four-letter literal with its terminator.
std::string chunk(const char (&type)[5], const std::string& payload) {
  const std::string typed = std::string(type, 4) + payload;
  const uint32_t crc =
      static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size())));
  return dftest::Bytes().be32(static_cast<uint32_t>(payload.size())).raw(typed).be32(crc).data();
}

// A valid header for a picture whose pixels alone would need more memory than is sane, and
// no pixel data at all: the size must be refused before anything is allocated.
std::string pngHeaderClaiming(uint32_t width, uint32_t height) {
  // After width and height come bit depth 8, colour type 0 (grey), and zeros for compression,
  // filter and interlacing. Every field is legal and the checksum is right, so only the size is
  // left as a reason to refuse.
  const std::string header = dftest::Bytes().be32(width).be32(height).u8(8).u8(0).u8(0).u8(0).u8(0).data();
  return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", "");
}

// Cutting 12 bytes removes exactly the IEND chunk that closes a PNG, and flipping the byte 20 from
// the end damages the chunk before it. The claimed 16000 x 2100 picture has 33,600,000 pixels. The
// bare TIFF header points to a first directory at offset 8, which is where its 8 bytes end.
INSTANTIATE_TEST_SUITE_P(
    Table, DamagedImage,
    testing::Values(Damaged{"truncatedPng", half(fixtures::png(kRgba, 3, 2, 4)), "PNG"},
                    Damaged{"pngWithoutEnd",
                            fixtures::png(kRgba, 3, 2, 4).substr(0, fixtures::png(kRgba, 3, 2, 4).size() - 12), "PNG"},
                    Damaged{"pngBadChecksum", flipped(fixtures::png(kRgba, 3, 2, 4), 20), "PNG"},
                    Damaged{"pngSignatureThenNoise", std::string("\x89PNG\r\n\x1a\n", 8) + noise(64), "PNG"},
                    Damaged{"pngTooWide", fixtures::png(std::string(20000, '\x7f'), 20000, 1, 1), "PNG"},
                    Damaged{"pngClaimsTooManyPixels", pngHeaderClaiming(16000, 2100), "too large"},
                    Damaged{"truncatedJpeg", half(largeJpeg()), "JPEG"},
                    Damaged{"jpegHeaderOnly", largeJpeg().substr(0, 20), "JPEG"},
                    Damaged{"truncatedTiff", half(fixtures::tiff(kRgba, 3, 2, 4)), "TIFF"},
                    Damaged{"tiffHeaderOnly", std::string("II*\0\x08\0\0\0", 8), "TIFF"},
                    Damaged{"truncatedWebp", half(fixtures::webp(kRgba, 3, 2, 4)), "WebP"},
                    Damaged{"unknownFormat", "GIF89a and the rest", "not a PNG"}, Damaged{"empty", "", "empty"}),
    [](const testing::TestParamInfo<Damaged>& info) { return info.param.name; });

class ImageFiles : public ResourceTreeTest {
 protected:
  void TearDown() override {
    // The failure is set through a static function, so it would outlive the test that injected it.
    // Clearing it here also covers a test that an assertion ended early.
    cocos2d::AtomicFile::clearInjectedFailure();
    ResourceTreeTest::TearDown();
  }
};

// A PNG stored under a .jpg name must be decoded as PNG, and the path reported is the full one
// found through the search paths, not the bare name asked for. A missing file is refused with its
// name in the log.
TEST_F(ImageFiles, FormatComesFromTheBytesNotTheName) {
  res.write("shared/avatar.jpg", fixtures::png(kRgba, 3, 2, 4));
  files->setSearchPaths({"shared"});
  Image image;
  ASSERT_TRUE(image.initWithImageFile("avatar.jpg"));
  EXPECT_EQ(image.getFileType(), Image::Format::PNG);
  EXPECT_EQ(image.getFilePath(), res.file("shared/avatar.jpg"));
  dftest::LogCapture log;
  Image missing;
  EXPECT_FALSE(missing.initWithImageFile("absent.png"));
  EXPECT_TRUE(log.contains("absent.png"));
}

// The image holds premultiplied pixels, but a PNG stores straight alpha, so saving has to divide
// by alpha again. If it did not, loading would multiply a second time and the brown pixel's red
// would drop from 50 to 13.
TEST_F(ImageFiles, SavedPngReloadsToTheSamePremultipliedPixels) {
  Image source;
  ASSERT_TRUE(decode(&source, fixtures::png(kRgba, 3, 2, 4)));
  const std::string path = res.file("capture.png");
  ASSERT_TRUE(source.saveToFile(path, false));
  Image reloaded;
  ASSERT_TRUE(reloaded.initWithImageFile(path));
  EXPECT_TRUE(reloaded.hasAlpha());
  EXPECT_EQ(pixelsOf(reloaded), kPremultiplied);

  // With true as second argument the alpha channel is left out, so 3 x 2 pixels take 3 bytes each,
  // 18 in all. The upper-case extension must be recognised too.
  ASSERT_TRUE(source.saveToFile(res.file("opaque.PNG"), true));
  Image opaque;
  ASSERT_TRUE(opaque.initWithImageFile(res.file("opaque.PNG")));
  EXPECT_FALSE(opaque.hasAlpha());
  EXPECT_EQ(opaque.getDataLen(), 18);
}

// Raw pixels have no encoded form to detect, so they report RAW_DATA. On saving, the extension
// picks the format, while on loading the bytes do; the colour may shift by 3 per channel, as JPEG
// is lossy.
TEST_F(ImageFiles, RawPixelsSaveAsJpeg) {
  std::vector<unsigned char> rgba;
  for (int i = 0; i < 8 * 8; ++i) rgba.insert(rgba.end(), {30, 160, 220, 255});
  Image frame;
  ASSERT_TRUE(frame.initWithRawData(rgba.data(), static_cast<ssize_t>(rgba.size()), 8, 8, 8, true));
  EXPECT_EQ(frame.getFileType(), Image::Format::RAW_DATA);
  ASSERT_TRUE(frame.saveToFile(res.file("cover.jpeg")));
  Image reloaded;
  ASSERT_TRUE(reloaded.initWithImageFile(res.file("cover.jpeg")));
  EXPECT_EQ(reloaded.getFileType(), Image::Format::JPG);
  EXPECT_NEAR(reloaded.getData()[0], 30, 3);
  EXPECT_NEAR(reloaded.getData()[1], 160, 3);
  EXPECT_NEAR(reloaded.getData()[2], 220, 3);
}

// An image without pixels and an extension with no encoder must both be refused before a file
// appears on disk.
TEST_F(ImageFiles, RefusedSavesLeaveNoFileAndAFailedWriteKeepsTheOldOne) {
  Image empty;
  dftest::LogCapture log;
  EXPECT_FALSE(empty.saveToFile(res.file("nothing.png")));
  std::vector<unsigned char> rgba(4 * 4 * 4, 200);
  Image frame;
  ASSERT_TRUE(frame.initWithRawData(rgba.data(), static_cast<ssize_t>(rgba.size()), 4, 4, 8));
  EXPECT_FALSE(frame.saveToFile(res.file("frame.bmp")));
  EXPECT_FALSE(std::filesystem::exists(res.file("nothing.png")));
  EXPECT_FALSE(std::filesystem::exists(res.file("frame.bmp")));

  const std::string path = res.write("kept.png", "previous picture");
  // Injected once the old picture is in place. The save then fails part way, and the old content
  // must still be there, which rules out writing straight over the target.
  cocos2d::AtomicFile::injectFailureAfter(10);
  EXPECT_FALSE(frame.saveToFile(path));
  EXPECT_EQ(dftest::readFile(path), "previous picture");
}

// Four channels of 8 bits need width * height * 4 bytes, 16 for 2 x 2. The rows break this one at
// a time: a byte short, zero width, negative height, 16 bits per channel, and a width of 100000
// that would need 400,000 bytes where 16 are given.
TEST(Image, RawDataOfTheWrongShapeIsRefused) {
  std::vector<unsigned char> rgba(2 * 2 * 4, 1);
  const struct {
    ssize_t length;
    int width, height, bits;
  } table[] = {{15, 2, 2, 8}, {16, 0, 2, 8}, {16, 2, -1, 8}, {16, 2, 2, 16}, {16, 100000, 1, 8}};
  for (const auto& row : table) {
    Image image;
    dftest::LogCapture log;
    EXPECT_FALSE(image.initWithRawData(rgba.data(), row.length, row.width, row.height, row.bits));
    EXPECT_FALSE(log.lines().empty());
  }
}

}  // namespace

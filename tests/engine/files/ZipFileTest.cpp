#include <gtest/gtest.h>
#include <zip.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "LogCapture.h"
#include "TempDir.h"
#include "platform/ZipFile.h"

using cocos2d::ZipFile;

namespace {

struct Entry {
  std::string name;
  std::string bytes;
  bool compressed;
};

// Builds an archive with minizip's own writer, so the reader is checked against it.
std::string buildZip(const std::string& path, const std::vector<Entry>& entries) {
  zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
  if (zip == nullptr) return std::string();
  for (const Entry& e : entries) {
    zip_fileinfo info{};
    zipOpenNewFileInZip64(zip, e.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, e.compressed ? Z_DEFLATED : 0,
                          e.compressed ? Z_DEFAULT_COMPRESSION : 0, 0);
    zipWriteInFileInZip(zip, e.bytes.data(), static_cast<unsigned>(e.bytes.size()));
    zipCloseFileInZip(zip);
  }
  zipClose(zip, nullptr);
  return dftest::readFile(path);
}

std::string entryText(ZipFile& zip, const std::string& name) {
  std::string text = "stale";
  cocos2d::ResizableBufferAdapter<std::string> adapter(&text);
  return zip.getFileData(name, &adapter) ? text : "<none>";
}

std::string countingText() {
  std::string text;
  for (int i = 0; i < 1000; ++i) text += std::to_string(i * 7919 % 1000) + " ";
  return text;
}

const std::vector<Entry> kEntries = {
    {"levels/map01.lvl", countingText(), true},
    {"sounds/boom.ogg", std::string("OggS\0\1\2", 7), false},
    {"empty.txt", "", true},
    {"texts/en#1.txt", "Dunefront", true},
};

TEST(ZipFile, FindsAndInflatesEveryEntry) {
  dftest::TempDir dir;
  buildZip(dir.file("pack.zip"), kEntries);
  ZipFile zip(dir.file("pack.zip"));
  ASSERT_TRUE(zip.isOpen());
  for (const Entry& e : kEntries) {
    EXPECT_TRUE(zip.fileExists(e.name)) << e.name;
    EXPECT_EQ(entryText(zip, e.name), e.bytes) << e.name;
  }
  EXPECT_FALSE(zip.fileExists("levels/map02.lvl"));
  EXPECT_FALSE(zip.fileExists("levels/"));
  EXPECT_EQ(entryText(zip, "levels/map02.lvl"), "<none>");

  ssize_t size = -1;
  unsigned char* bytes = zip.getFileData("texts/en#1.txt", &size);
  ASSERT_NE(bytes, nullptr);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), static_cast<size_t>(size)), "Dunefront");
  std::free(bytes);
  EXPECT_EQ(zip.getFileData("levels/map02.lvl", &size), nullptr);
  EXPECT_EQ(size, 0);
}

TEST(ZipFile, AFilterIndexesOnlyMatchingEntries) {
  dftest::TempDir dir;
  buildZip(dir.file("pack.zip"), kEntries);
  ZipFile zip(dir.file("pack.zip"), "levels/");
  EXPECT_TRUE(zip.fileExists("levels/map01.lvl"));
  EXPECT_FALSE(zip.fileExists("sounds/boom.ogg"));
}

TEST(ZipFile, ArchivesThatAreNotZipsAreRefused) {
  dftest::TempDir dir;
  const std::string zipBytes = buildZip(dir.file("good.zip"), kEntries);
  const std::pair<const char*, std::string> table[] = {
      {"text.zip", "just some text, no archive at all"},
      {"empty.zip", ""},
      {"truncated.zip", zipBytes.substr(0, zipBytes.size() / 2)},
      {"noDirectory.zip", zipBytes.substr(0, zipBytes.size() - 10)},
  };
  for (const auto& [name, bytes] : table) {
    const std::string path = dir.write(name, bytes);
    dftest::LogCapture log;
    ZipFile zip(path);
    EXPECT_FALSE(zip.isOpen()) << name;
    EXPECT_FALSE(zip.fileExists("levels/map01.lvl")) << name;
    EXPECT_EQ(entryText(zip, "levels/map01.lvl"), "<none>") << name;
    EXPECT_TRUE(log.contains(name)) << name;
  }
  dftest::LogCapture log;
  ZipFile missing(dir.file("absent.zip"));
  EXPECT_FALSE(missing.isOpen());
  EXPECT_TRUE(log.contains("absent.zip"));
}

TEST(ZipFile, DamagedEntryDataIsRefused) {
  dftest::TempDir dir;
  std::string bytes = buildZip(dir.file("good.zip"), kEntries);
  // Stored entries are copied verbatim, so the payload can be found and spoiled in place.
  const size_t payload = bytes.find(std::string("OggS\0\1\2", 7));
  ASSERT_NE(payload, std::string::npos);
  bytes[payload + 4] = 'X';
  // The deflated entry: overwrite the middle of its compressed stream.
  const size_t local = bytes.find("levels/map01.lvl");
  ASSERT_NE(local, std::string::npos);
  for (size_t i = local + 200; i < local + 240; ++i) bytes[i] = '\xff';
  const std::string path = dir.write("damaged.zip", bytes);

  ZipFile zip(path);
  ASSERT_TRUE(zip.isOpen()) << "the central directory is intact";
  dftest::LogCapture log;
  EXPECT_EQ(entryText(zip, "sounds/boom.ogg"), "<none>");
  EXPECT_EQ(entryText(zip, "levels/map01.lvl"), "<none>");
  EXPECT_TRUE(log.contains("sounds/boom.ogg"));
  EXPECT_TRUE(log.contains("levels/map01.lvl"));
  EXPECT_EQ(entryText(zip, "texts/en#1.txt"), "Dunefront") << "undamaged entries still read";
}

}  // namespace

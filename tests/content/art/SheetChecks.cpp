/*
 * Turns trouble in loading or filling a sheet into gtest failures of the calling test.
 */
#include "SheetChecks.h"

#include <gtest/gtest.h>

#include "NameList.h"

namespace arttest {

BuiltSheet loadSheet(const std::string& name) {
  BuiltSheet sheet;
  std::string error;
  EXPECT_TRUE(sheet.load(name, error)) << error;
  return sheet;
}

void expectNoPlaceholders(const char* sheetName, const char* family) {
  content::NameList list;
  ASSERT_TRUE(list.load(std::string(DF_ART_NAMES_DIR) + "/" + sheetName + ".txt", sheetName)) << list.error();
  int listed = 0;
  for (const content::NameEntry& entry : list.entries()) listed += entry.family == family ? 1 : 0;
  // The placeholder count below is zero for an unknown family too, so a misspelled name would pass
  // without this check.
  EXPECT_GT(listed, 0) << sheetName << " has no family " << family;
  const BuiltSheet sheet = loadSheet(sheetName);
  EXPECT_EQ(sheet.placeholderFamilies.count(family), 0u) << sheetName << " still has placeholders in " << family;
}

}  // namespace arttest

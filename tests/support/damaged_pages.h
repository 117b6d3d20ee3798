// Damage as a failing disk leaves it: a page of a data file's records turned to zeros, or written
// over with a copy of another such page, as a misdirected write leaves it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/runtime/database.h"

namespace support {

struct LeafPage {
  std::int64_t number = 0;
  int records = 0;  ///< How many it holds.
};

/// The pages that hold the records, in the order of the record numbers on them.
inline std::vector<LeafPage> LeavesOfTheRecords(const std::filesystem::path& data_file) {
  runtime::Database database(data_file, runtime::Database::Access::Read);
  std::vector<LeafPage> leaves;
  for (auto row = database.Select("SELECT pageno, ncell FROM dbstat "
                                  "WHERE name = 'records' AND pagetype = 'leaf' ORDER BY path");
       row.Next();) {
    leaves.push_back({row.Integer(0), static_cast<int>(row.Integer(1))});
  }
  return leaves;
}

inline std::int64_t PageSize(const std::filesystem::path& data_file) {
  runtime::Database database(data_file, runtime::Database::Access::Read);
  return database.Integer("PRAGMA page_size");
}

inline void WritePage(const std::filesystem::path& data_file, std::int64_t number,
                      const std::string& content) {
  std::fstream file(data_file, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp((number - 1) * static_cast<std::int64_t>(content.size()));
  file.write(content.data(), static_cast<std::streamsize>(content.size()));
}

/// Zeros that page, and tells how many records were on it.
inline int ZeroLeaf(const std::filesystem::path& data_file, const LeafPage& leaf) {
  WritePage(data_file, leaf.number, std::string(PageSize(data_file), '\0'));
  return leaf.records;
}

/// Writes a copy of `from` over `over`, and tells how many records were on the page written over.
inline int CopyLeaf(const std::filesystem::path& data_file, const LeafPage& from,
                    const LeafPage& over) {
  std::string content(PageSize(data_file), '\0');
  {
    std::ifstream file(data_file, std::ios::binary);
    file.seekg((from.number - 1) * static_cast<std::int64_t>(content.size()));
    file.read(content.data(), static_cast<std::streamsize>(content.size()));
  }
  WritePage(data_file, over.number, content);
  return over.records;
}

/// The three kinds of damage that a page of records can take, for a table of cases.
enum class PageDamage { Zeroed, CopyOfAnEarlierPage, CopyOfALaterPage };

inline const char* NameOf(PageDamage damage) {
  switch (damage) {
    case PageDamage::Zeroed: return "zeroed";
    case PageDamage::CopyOfAnEarlierPage: return "copy of an earlier page";
    case PageDamage::CopyOfALaterPage: return "copy of a later page";
  }
  return "";
}

/// Damages that leaf of `leaves` so, and tells how many records it hid. A copy comes from five
/// leaves away, or the farthest one there is.
inline int Damage(const std::filesystem::path& data_file, const std::vector<LeafPage>& leaves,
                  std::size_t index, PageDamage damage) {
  constexpr std::size_t kAway = 5;
  switch (damage) {
    case PageDamage::Zeroed: return ZeroLeaf(data_file, leaves[index]);
    case PageDamage::CopyOfAnEarlierPage:
      return CopyLeaf(data_file, leaves[index >= kAway ? index - kAway : 0], leaves[index]);
    case PageDamage::CopyOfALaterPage:
      return CopyLeaf(data_file, leaves[std::min(index + kAway, leaves.size() - 1)], leaves[index]);
  }
  return 0;
}

}  // namespace support

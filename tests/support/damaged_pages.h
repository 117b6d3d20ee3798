// Damage as a failing disk leaves it: a whole page of a data file's records turned to zeros.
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

/// Zeros that page, and tells how many records were on it.
inline int ZeroLeaf(const std::filesystem::path& data_file, const LeafPage& leaf) {
  std::int64_t size = 0;
  {
    runtime::Database database(data_file, runtime::Database::Access::Read);
    size = database.Integer("PRAGMA page_size");
  }
  std::fstream file(data_file, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp((leaf.number - 1) * size);
  const std::string zeros(size, '\0');
  file.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
  return leaf.records;
}

}  // namespace support

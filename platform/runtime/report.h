// The report facility: bands of text, laid out in pages and written to a file.
#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pc/files.h"
#include "platform/runtime/error.h"

namespace runtime {

/// A block of lines that is printed as a whole. One without lines is a single carriage return.
class Band {
 public:
  Band() = default;
  explicit Band(int lines) : lines_(lines) {}

  /// Places a text, trailing blanks and all. Lines and columns count from 1.
  Band& Put(int line, int column, std::string_view text);

  int lines() const { return static_cast<int>(lines_.size()); }
  std::string Bytes() const;

 private:
  std::vector<std::string> lines_;
};

struct PageLayout {
  /// Lines of bands below the header; 0 is one endless page.
  int length = 0;
  /// The bands around a page, from its number. A footer is followed by a form feed.
  std::function<Band(int page)> header;
  std::function<Band(int page)> footer;
};

/// The first failure to write is kept: every later operation does nothing and reports it.
class Report {
 public:
  /// `page` and `line` are the caller's counters, which the report keeps up to date.
  Report(const pc::Files& files, PageLayout layout, int& page, int& line);

  /// Begins a page. "+name" appends to a file, and any other name makes it anew. A report holds
  /// deciphered records, so only the file's owner may read it.
  [[nodiscard]] Error Open(std::string_view device);
  /// Begins a new page first if the band does not fit on this one.
  [[nodiscard]] Error Print(const Band& band);
  /// Ends the page and the file, if the report is open. Only now is all of it known to be written.
  [[nodiscard]] Error Close();

 private:
  struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };

  void BeginPage();
  void EndPage();
  void Write(std::string_view bytes);
  void Check(bool succeeded);

  const pc::Files& files_;
  PageLayout layout_;
  int& page_;
  int& line_;
  int printed_ = 0;                                        ///< Lines since the page header.
  std::vector<char> buffer_ = std::vector<char>(1 << 16);  ///< The file's, so it is declared first.
  std::unique_ptr<std::FILE, Closer> file_;
  Error error_ = Error::None;
};

}  // namespace runtime

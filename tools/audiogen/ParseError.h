#pragma once
// A mistake in a score or an effect description, with the line it was found on, so
// the build log points straight at it ("Battle1.score:23: ...").

#include <stdexcept>
#include <string>

namespace audiogen {

class ParseError : public std::runtime_error {
 public:
  ParseError(int line, const std::string& message)
      : std::runtime_error("line " + std::to_string(line) + ": " + message),
        line_(line), message_(message) {}

  int line() const { return line_; }
  const std::string& message() const { return message_; }

 private:
  int line_;
  std::string message_;
};

}  // namespace audiogen

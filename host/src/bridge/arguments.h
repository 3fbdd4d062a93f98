#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "bridge/command_table.h"
#include "platform/result.h"

namespace tessaloom::bridge {

// Reads one call's arguments; every failure names the argument and the command:
// "invalid args `label` for command `show`: missing required key label".
class Arguments {
 public:
  explicit Arguments(const Call& call) : call_(call), command_(call.name), args_(call.args) {}

  Result<std::string> text(std::string_view key) const;
  Result<const nlohmann::json*> object(std::string_view key) const;
  // A channel (or callback number) of the calling page. Only a page's top frame can be
  // answered this way: the host's messages go to the top frame's callbacks.
  Result<PageChannel> channel(std::string_view key) const;

  Error invalid(std::string_view key, std::string_view reason) const;

 private:
  const nlohmann::json* find(std::string_view key) const;

  const Call& call_;
  std::string_view command_;
  const nlohmann::json& args_;
};

}  // namespace tessaloom::bridge

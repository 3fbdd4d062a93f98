#pragma once

#include <string>
#include <string_view>

namespace tessaloom::updater {

// Fills an endpoint template: "{{current_version}}", "{{target}}" and "{{arch}}", each
// written literally or percent-encoded ("%7B%7Btarget%7D%7D"). The version's control
// characters and "+" are percent-encoded so build metadata survives in a URL.
std::string expand_endpoint(std::string_view endpoint, std::string_view current_version,
                            std::string_view target, std::string_view arch);

}  // namespace tessaloom::updater

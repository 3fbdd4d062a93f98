/*
 * Wraps the asset lookup as a scheme handler; the handler keeps a reference to table, so the table
 * must outlive every use of it.
 */
#include "app/app_scheme.h"

#include "assets/scheme_handler.h"

namespace tessaloom::app {

platform::SchemeHandler app_scheme_handler(const assets::AssetTable& table) {
  return [&table](const platform::SchemeRequest& request) {
    auto answer = assets::answer_app_request(table, request.url, request.window_origin);
    return platform::SchemeResponse{answer.status, std::move(answer.headers),
                                    std::move(answer.body)};
  };
}

}  // namespace tessaloom::app

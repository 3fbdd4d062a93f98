/*
 * Collects a release archive in memory through the body sink of http_get, forwarding Started,
 * Progress and Finished events to the page's channel.
 */
#include "updater/download.h"

namespace tessaloom::updater {

Result<std::vector<std::uint8_t>> download_release(HttpRequest request,
                                                   const DownloadEvents& events) {
  request.headers = with_default_accept(std::move(request.headers), "application/octet-stream");
  std::vector<std::uint8_t> bytes;
  BodySink sink;
  sink.on_head = [&events](const HttpResponse& response) {
    // contentLength stays JSON null when the server sent no Content-Length header.
    nlohmann::json length = nullptr;
    if (response.content_length) length = *response.content_length;
    events({{"event", "Started"}, {"data", {{"contentLength", length}}}});
  };
  sink.on_chunk = [&events, &bytes](std::span<const std::uint8_t> chunk) {
    bytes.insert(bytes.end(), chunk.begin(), chunk.end());
    events({{"event", "Progress"}, {"data", {{"chunkLength", chunk.size()}}}});
  };
  const auto response = http_get(request, sink);
  if (!response) return response.error();
  // A non-2xx body never reaches the sink, so a failed download sends no events at all.
  if (!response->success()) {
    return fail("Download request failed with status: " + response->status_text());
  }
  events({{"event", "Finished"}});
  return bytes;
}

}  // namespace tessaloom::updater

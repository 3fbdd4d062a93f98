/*
 * Decompresses one packaged payload into a buffer of the recorded length, and accepts it only if
 * the stream ends exactly there with all its input used.
 */
#include "assets/brotli_payload.h"

#include <brotli/decode.h>

#include <memory>

namespace tessaloom::assets {
namespace {

struct DecoderDeleter {
  // Frees the decoder on every return path.
  void operator()(BrotliDecoderState* state) const { BrotliDecoderDestroyInstance(state); }
};

}  // namespace

std::optional<std::vector<std::uint8_t>> decompress_payload(const AssetEntry& entry) {
  const std::unique_ptr<BrotliDecoderState, DecoderDeleter> decoder(
      BrotliDecoderCreateInstance(nullptr, nullptr, nullptr));
  if (!decoder) return std::nullopt;

  // The output buffer has exactly the recorded size, so a stream can never write past it.
  std::vector<std::uint8_t> out(entry.size);
  // One spare byte lets the decoder reveal a stream longer than recorded.
  std::uint8_t spare = 0;
  std::size_t available_in = entry.payload.size();
  const std::uint8_t* next_in = entry.payload.data();
  std::size_t available_out = out.size();
  std::uint8_t* next_out = out.data();

  auto result = BrotliDecoderDecompressStream(decoder.get(), &available_in, &next_in,
                                              &available_out, &next_out, nullptr);
  // A full buffer with the decoder still asking for room is ambiguous: either more data follows or
  // the end marker has not been read yet. A second call into the single spare byte settles it.
  if (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT && available_out == 0) {
    std::size_t spare_out = 1;
    std::uint8_t* spare_next = &spare;
    result = BrotliDecoderDecompressStream(decoder.get(), &available_in, &next_in, &spare_out,
                                           &spare_next, nullptr);
    // A byte written to the spare slot means the file is longer than recorded.
    if (spare_out == 0) return std::nullopt;
  }
  // Rejects a stream that is incomplete or corrupt, input left over after the stream, and output
  // shorter than recorded.
  if (result != BROTLI_DECODER_RESULT_SUCCESS || available_in != 0 || available_out != 0) {
    return std::nullopt;
  }
  return out;
}

}  // namespace tessaloom::assets

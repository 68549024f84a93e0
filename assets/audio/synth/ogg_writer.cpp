/*
 * Encodes interleaved 16-bit samples into an Ogg Vorbis stream held in memory, then writes it to a
 * file in one go. Samples go to the encoder in blocks; the encoder yields packets, the Ogg stream
 * gathers those into pages, and the pages are appended to the output. The three header packets
 * must come before any audio, and an empty block ends the stream.
 */
#include "assets/audio/synth/ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace synth {

namespace {

constexpr int kBlockFrames = 4096;  // frames handed to the encoder at a time

// The encoder's state, cleared on every way out.
struct Encoder {
  vorbis_info info;
  vorbis_comment comment;
  vorbis_dsp_state dsp;
  vorbis_block block;
  ogg_stream_state stream;
  // True once dsp, block and stream are all set up. If the encoder rejects the format this stays
  // false, and the destructor leaves those three untouched.
  bool analysing = false;

  Encoder() {
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
  }
  ~Encoder() {
    if (analysing) {
      // Teardown runs in the reverse order of setup, because the block refers to dsp and dsp
      // refers to info.
      ogg_stream_clear(&stream);
      vorbis_block_clear(&block);
      vorbis_dsp_clear(&dsp);
    }
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
};

// The page only points into memory owned by the stream, so its bytes are copied before the next
// call on that stream.
void append(std::vector<std::uint8_t>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<std::uint8_t> encodeOgg(std::span<const std::int16_t> interleaved, int channels,
                                    int sampleRate) {
  Encoder e;
  if (vorbis_encode_init_vbr(&e.info, channels, sampleRate, kVorbisQuality) != 0) {
    throw std::runtime_error("the Vorbis encoder refuses this format");
  }
  vorbis_comment_add_tag(&e.comment, "ENCODER", "cc_synth");
  vorbis_analysis_init(&e.dsp, &e.info);
  vorbis_block_init(&e.dsp, &e.block);
  // A fixed serial number keeps the build reproducible.
  ogg_stream_init(&e.stream, 0x63616b65);
  e.analysing = true;

  std::vector<std::uint8_t> out;
  ogg_packet header, commentHeader, codeHeader;
  vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &commentHeader, &codeHeader);
  ogg_stream_packetin(&e.stream, &header);
  ogg_stream_packetin(&e.stream, &commentHeader);
  ogg_stream_packetin(&e.stream, &codeHeader);
  ogg_page page;
  // The audio starts on a page of its own, as the format asks.
  while (ogg_stream_flush(&e.stream, &page) != 0) append(out, page);

  // Channels must not be zero. An incomplete last frame is dropped: 5 samples in stereo give 2
  // frames.
  const std::size_t frames = interleaved.size() / static_cast<std::size_t>(channels);
  std::size_t done = 0;
  for (;;) {
    // For 10000 frames the counts are 4096, 4096, 1808 and then 0. That last empty pass is needed,
    // as it tells the encoder to finish.
    const std::size_t count = std::min<std::size_t>(kBlockFrames, frames - done);
    if (count > 0) {
      float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(count));
      for (std::size_t f = 0; f < count; ++f) {
        for (int c = 0; c < channels; ++c) {
          buffer[c][f] = interleaved[(done + f) * static_cast<std::size_t>(channels) +
                                     static_cast<std::size_t>(c)] /
                         32768.0f;
        }
      }
    }
    vorbis_analysis_wrote(&e.dsp, static_cast<int>(count));  // 0 marks the end of the stream
    done += count;
    // The encoder buffers its input, so one write may release no blocks or several; drain them all
    // before writing more.
    while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
      // No packet is taken here, because the bitrate manager hands them out below.
      vorbis_analysis(&e.block, nullptr);
      vorbis_bitrate_addblock(&e.block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&e.dsp, &packet) == 1) {
        ogg_stream_packetin(&e.stream, &packet);
        while (ogg_stream_pageout(&e.stream, &page) != 0) append(out, page);
      }
    }
    if (count == 0) break;
  }
  while (ogg_stream_flush(&e.stream, &page) != 0) append(out, page);
  return out;
}

void writeOgg(const std::filesystem::path& path, std::span<const std::int16_t> interleaved,
              int channels, int sampleRate) {
  // Encoding finishes before the file is opened, so a rejected format leaves an existing file as
  // it was.
  const std::vector<std::uint8_t> bytes = encodeOgg(interleaved, channels, sampleRate);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace synth

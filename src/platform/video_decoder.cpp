#include "platform/video_decoder.h"

#include <theora/theoradec.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/content_error.h"
#include "engine/core/workers.h"
#include "engine/render/image.h"

namespace {

constexpr std::string_view kTheoraSignature = "\x80theora";
constexpr std::string_view kVorbisSignature = "\x01vorbis";
constexpr std::size_t kHeaderPackets = 3;

struct Packet {
  std::vector<unsigned char> bytes;
  ogg_int64_t granule;  // -1 unless it is the last of its page

  ogg_packet View(bool isFirst = false) {
    return {.packet = bytes.data(), .bytes = std::ssize(bytes), .b_o_s = isFirst, .granulepos = granule};
  }
};

std::string_view AsText(const unsigned char* bytes, long count) {
  return {reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(count)};
}

/// Takes the first Theora stream and the first Vorbis stream out of an Ogg file.
class Demuxer {
 public:
  Demuxer() { ogg_sync_init(&sync); }
  Demuxer(const Demuxer&) = delete;
  ~Demuxer() {
    ogg_stream_clear(&video);
    ogg_sync_clear(&sync);
  }

  void Read(std::string_view file) {
    std::ranges::copy(file, ogg_sync_buffer(&sync, std::ssize(file) + 1));
    ogg_sync_wrote(&sync, std::ssize(file));
    for (ogg_page page; ogg_sync_pageout(&sync, &page) == 1;) Take(page);
    if (!videoSerial) throw ContentError("the file holds no Theora video");
    if (!videoEnded) throw ContentError("the video is damaged or cut short");
  }

  std::vector<Packet> packets;
  std::string soundTrack;

 private:
  void Take(ogg_page& page) {
    const int serial = ogg_page_serialno(&page);
    const std::string_view body = AsText(page.body, page.body_len);
    if (ogg_page_bos(&page) && !videoSerial && body.starts_with(kTheoraSignature)) {
      videoSerial = serial;
      ogg_stream_init(&video, serial);
    }
    if (ogg_page_bos(&page) && !soundSerial && body.starts_with(kVorbisSignature)) soundSerial = serial;

    if (serial == soundSerial) soundTrack.append(AsText(page.header, page.header_len)).append(body);
    if (serial != videoSerial) return;
    ogg_stream_pagein(&video, &page);
    for (ogg_packet packet; ogg_stream_packetout(&video, &packet) == 1;)
      packets.push_back({{packet.packet, packet.packet + packet.bytes}, packet.granulepos});
    videoEnded = ogg_page_eos(&page);
  }

  ogg_sync_state sync{};
  ogg_stream_state video{};
  std::optional<int> videoSerial, soundSerial;
  bool videoEnded = false;
};

/// BT.601 with studio range, in 8.8 fixed point.
void ToRgba(int luma, int blue, int red, uint8_t* pixel) {
  const auto toByte = [](int value) { return static_cast<uint8_t>(std::clamp(value >> 8, 0, 255)); };
  const int y = 298 * (luma - 16) + 128, u = blue - 128, v = red - 128;
  pixel[0] = toByte(y + 409 * v);
  pixel[1] = toByte(y - 100 * u - 208 * v);
  pixel[2] = toByte(y + 516 * u);
  pixel[3] = 255;
}

}  // namespace

struct VideoDecoder::State {
  struct Frame {
    Packet packet;
    double start;  // seconds
  };

  State() { th_info_init(&info); }
  ~State() {
    th_decode_free(decoder);
    th_info_clear(&info);
  }

  void ReadHeaders(std::vector<Packet>& packets);
  void TimeFrames(std::vector<Packet>& packets);

  th_info info;
  th_dec_ctx* decoder = nullptr;
  std::vector<Frame> frames;
  std::size_t nextFrame = 0;
  double duration = 0;
  std::string soundTrack;
};

void VideoDecoder::State::ReadHeaders(std::vector<Packet>& packets) {
  if (packets.size() <= kHeaderPackets) throw ContentError("the video has no pictures");
  th_comment comment;
  th_comment_init(&comment);
  th_setup_info* setup = nullptr;
  bool usable = true;
  for (std::size_t i = 0; usable && i < kHeaderPackets; ++i) {
    ogg_packet header = packets[i].View(i == 0);
    usable = th_decode_headerin(&info, &comment, &setup, &header) > 0;
  }
  if (usable && std::max(info.frame_width, info.frame_height) <= Image::kMaxSide)
    decoder = th_decode_alloc(&info, setup);
  th_setup_free(setup);
  th_comment_clear(&comment);
  if (!decoder) throw ContentError("the video's headers are broken, or its pictures too large");
}

// Encoders leave out the frames of a still picture, so counting packets would run ahead of the sound.
void VideoDecoder::State::TimeFrames(std::vector<Packet>& packets) {
  const double period = static_cast<double>(info.fps_denominator) / info.fps_numerator;
  ogg_int64_t index = -1;
  for (auto packet = packets.begin() + kHeaderPackets; packet != packets.end(); ++packet) {
    index = std::max(index + 1, th_granule_frame(decoder, packet->granule));
    frames.push_back({std::move(*packet), static_cast<double>(index) * period});
  }
  duration = frames.back().start + period;
}

VideoDecoder::VideoDecoder(std::string_view file) : state(std::make_unique<State>()) {
  Demuxer demuxer;
  demuxer.Read(file);
  state->ReadHeaders(demuxer.packets);
  state->TimeFrames(demuxer.packets);
  state->soundTrack = std::move(demuxer.soundTrack);
}

VideoDecoder::~VideoDecoder() = default;

double VideoDecoder::Duration() const { return state->duration; }

const std::string& VideoDecoder::SoundTrack() const { return state->soundTrack; }

bool VideoDecoder::AdvanceTo(double seconds) {
  bool changed = false;
  for (std::size_t& next = state->nextFrame;
       next < state->frames.size() && (next == 0 || state->frames[next].start <= seconds); ++next) {
    const ogg_packet packet = state->frames[next].packet.View();
    const int result = th_decode_packetin(state->decoder, &packet, nullptr);
    if (result < 0) throw ContentError("picture {} of the video is broken", next);
    changed |= result != TH_DUPFRAME;
  }
  return changed;
}

void VideoDecoder::Picture(Image& picture) const {
  th_ycbcr_buffer planes;
  th_decode_ycbcr_out(state->decoder, planes);
  const th_info& info = state->info;
  const int left = static_cast<int>(info.pic_x), top = static_cast<int>(info.pic_y);
  const int width = static_cast<int>(info.pic_width), height = static_cast<int>(info.pic_height);
  const int shiftX = planes[1].width < planes[0].width, shiftY = planes[1].height < planes[0].height;

  if (picture.Width() != width || picture.Height() != height || picture.Format() != PixelFormat::Rgba)
    picture = Image(width, height);
  // Some 6 ms a picture on one thread, a third of a frame of the splash.
  constexpr int kRowsAPiece = 64;
  Workers::ForEach((height + kRowsAPiece - 1) / kRowsAPiece, [&](int piece) {
    const int end = top + std::min(height, (piece + 1) * kRowsAPiece);
    for (int y = top + piece * kRowsAPiece; y < end; ++y) {
      const unsigned char* luma = planes[0].data + y * planes[0].stride;
      const unsigned char* blue = planes[1].data + (y >> shiftY) * planes[1].stride;
      const unsigned char* red = planes[2].data + (y >> shiftY) * planes[2].stride;
      uint8_t* pixel = picture.Row(top + height - 1 - y).data();
      for (int x = left; x < left + width; ++x, pixel += 4)
        ToRgba(luma[x], blue[x >> shiftX], red[x >> shiftX], pixel);
    }
  });
}

/*
 * Encodes the whole sound in memory at a constant 96 kbit/s, and only then opens the file, so a
 * failed encoding leaves whatever stood at the path untouched. LAME's calls must keep their order:
 * settings, initialisation, samples, flush, info frame.
 */
#include "mp3_writer.h"

#include <lame/lame.h>

#include <cstdio>
#include <memory>

#include "synth.h"

namespace assetgen {

bool writeMp3(const std::string& path, const std::vector<float>& samples, std::string* error) {
    // The deleter closes the encoder on every return below.
    std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
    if (!lame) {
        *error = "LAME could not start";
        return false;
    }
    lame_set_in_samplerate(lame.get(), kSampleRate);
    lame_set_out_samplerate(lame.get(), kSampleRate);
    lame_set_num_channels(lame.get(), 1);
    lame_set_mode(lame.get(), MONO);
    lame_set_brate(lame.get(), 96);
    lame_set_quality(lame.get(), 2);
    // The info frame tells decoders the encoder's delay and padding, so they can trim them.
    lame_set_bWriteVbrTag(lame.get(), 1);
    if (lame_init_params(lame.get()) < 0) {
        *error = "LAME rejected its settings";
        return false;
    }
    // Room for LAME's worst case of 1.25 bytes a sample plus 7200, with 8192 more for the flush.
    // One thousand samples give 1250 + 15392 = 16642 bytes.
    std::vector<unsigned char> out(samples.size() * 5 / 4 + 7200 + 8192);
    int used = lame_encode_buffer_ieee_float(lame.get(), samples.data(), samples.data(),
                                             static_cast<int>(samples.size()), out.data(),
                                             static_cast<int>(out.size()));
    if (used < 0) {
        *error = path + ": encoding failed";
        return false;
    }
    int tail =
        lame_encode_flush(lame.get(), out.data() + used, static_cast<int>(out.size()) - used);
    if (tail < 0) {
        *error = path + ": encoding failed at the end";
        return false;
    }
    out.resize(used + tail);
    // The first frame was kept free for the info frame; fill it in now.
    unsigned char tag[8192];
    // Asked for after the flush, since the frame describes the finished stream. It overwrites the
    // reserved bytes and moves nothing.
    size_t tagSize = lame_get_lametag_frame(lame.get(), tag, sizeof tag);
    if (tagSize > 0 && tagSize <= out.size()) std::copy(tag, tag + tagSize, out.begin());

    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        *error = path + ": cannot be written";
        return false;
    }
    bool ok = std::fwrite(out.data(), 1, out.size(), file) == out.size();
    // fclose stands first so that the file is closed even after a short write; it can also report
    // buffered data that failed to reach the disk.
    ok = std::fclose(file) == 0 && ok;
    if (!ok) *error = path + ": writing failed";
    return ok;
}

}  // namespace assetgen

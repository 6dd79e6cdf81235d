#pragma once
// Spoken lines from Debian's festival (text2wave with the HTS voice cmu_us_slt_arctic_hts), given
// each character's pitch and formants by rubberband and sox: the words in, mono samples at the
// game's sample rate out, trimmed and brought to one loudness.

#include <string>
#include <vector>

#include "voice_cast.h"

namespace assetgen {

// `work` is a folder for the synthesiser's files, `tag` names them apart between parallel calls.
bool speak(const std::string& words, const VoiceStyle& style, const std::string& work,
           const std::string& tag, std::vector<float>* samples, std::string* error);

// Reads a 16-bit PCM WAV file as mono samples and its rate.
bool readWav(const std::string& path, std::vector<float>* samples, int* rate, std::string* error);

// Trims the silence at both ends, leaving a short lead-in and tail, and scales the line to the
// loudness every voice shares, below the peak that would clip.
void levelSpeech(std::vector<float>* samples, int rate);

}  // namespace assetgen

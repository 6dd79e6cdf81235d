#!/usr/bin/env python3
"""How well the generated voices can be understood: each voice file, decoded by SDL_mixer as the
game decodes it, is transcribed by pocketsphinx (Debian's pocketsphinx and pocketsphinx-en-us),
and the words heard are compared with the words of story.txt and of the help pages
(assetgen/help_words.cpp). Prints each line's words heard and the word error rate over all of
them.

    tools/voice_wer.py ASSET_DIR [STORY_FILE] [--every N]
"""
import ctypes
import os
import re
import subprocess
import sys
import tempfile
import wave

MODEL = "/usr/share/pocketsphinx/model/en-us"
RATE = 16000  # the acoustic model's rate


def open_mixer():
    os.environ.setdefault("SDL_AUDIODRIVER", "dummy")
    sdl = ctypes.CDLL("libSDL2-2.0.so.0")
    mix = ctypes.CDLL("libSDL2_mixer-2.0.so.0")
    sdl.SDL_RWFromFile.restype = ctypes.c_void_p
    sdl.SDL_RWFromFile.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
    mix.Mix_LoadWAV_RW.restype = ctypes.c_void_p
    mix.Mix_LoadWAV_RW.argtypes = [ctypes.c_void_p, ctypes.c_int]
    mix.Mix_FreeChunk.argtypes = [ctypes.c_void_p]
    if sdl.SDL_Init(0x10) != 0 or mix.Mix_OpenAudio(RATE, 0x8010, 1, 1024) != 0:
        sys.exit("SDL_mixer could not open its dummy device")
    return sdl, mix


class Chunk(ctypes.Structure):
    _fields_ = [("allocated", ctypes.c_int), ("abuf", ctypes.POINTER(ctypes.c_uint8)),
                ("alen", ctypes.c_uint32), ("volume", ctypes.c_uint8)]


def decode(sdl, mix, path, out):
    chunk = mix.Mix_LoadWAV_RW(sdl.SDL_RWFromFile(path.encode(), b"rb"), 1)
    if not chunk:
        sys.exit(path + ": SDL_mixer cannot decode it")
    c = Chunk.from_address(chunk)
    data = ctypes.string_at(c.abuf, c.alen)
    mix.Mix_FreeChunk(chunk)
    with wave.open(out, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data)


def words(text):
    return re.findall(r"[a-z']+", text.lower().replace("'s", "s"))


def transcribe(wav):
    run = subprocess.run(
        ["pocketsphinx_continuous", "-infile", wav, "-hmm", MODEL + "/en-us", "-lm",
         MODEL + "/en-us.lm.bin", "-dict", MODEL + "/cmudict-en-us.dict", "-logfn", "/dev/null"],
        capture_output=True, text=True)
    return " ".join(run.stdout.split())


def distance(a, b):
    row = list(range(len(b) + 1))
    for i, x in enumerate(a, 1):
        prev, row[0] = row[0], i
        for j, y in enumerate(b, 1):
            prev, row[j] = row[j], min(row[j] + 1, row[j - 1] + 1, prev + (x != y))
    return row[len(b)]


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    every = int(sys.argv[sys.argv.index("--every") + 1]) if "--every" in sys.argv else 1
    if "--every" in sys.argv:
        args.remove(str(every))
    assets = args[0]
    story = args[1] if len(args) > 1 else os.path.join(os.path.dirname(__file__), "assetgen", "story.txt")
    lines = []
    for raw in open(story, encoding="utf-8"):
        raw = raw.strip()
        if raw and not raw.startswith("#") and raw.count("|") >= 2:
            picture, speaker, said = (p.strip() for p in raw.split("|", 2))
            lines.append((os.path.splitext(picture)[0], speaker, said))
    help_words = os.path.join(os.path.dirname(story), "help_words.cpp")
    if os.path.exists(help_words):
        pages = re.finditer(r'\{"(\w+)\.png", HelpKind::\w+,\s*"([^"]+)"\}', open(help_words).read())
        lines += [(page.group(1), "narrator", page.group(2)) for page in pages]
    sdl, mix = open_mixer()
    errors = total = 0
    with tempfile.TemporaryDirectory() as tmp:
        for name, speaker, said in lines[::every]:
            wav = os.path.join(tmp, name + ".wav")
            decode(sdl, mix, os.path.join(assets, "voices", name + ".mp3"), wav)
            heard = transcribe(wav)
            ref = words(said)
            e = distance(ref, words(heard))
            errors += e
            total += len(ref)
            print(f"{name} [{speaker}] {e}/{len(ref)}: {heard}")
    print(f"word error rate: {errors}/{total} = {100.0 * errors / total:.1f}%")


if __name__ == "__main__":
    main()

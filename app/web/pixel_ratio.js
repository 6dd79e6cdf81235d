// The canvas is drawn at the screen's own pixels, so pictures and text are sharp on phones and
// tablets; beyond three device pixels to a CSS pixel the game's 960 x 640 picture gains nothing
// and the drawing costs memory and time.
mergeInto(LibraryManager.library, {
  emscripten_get_device_pixel_ratio: function () {
    var ratio = (typeof devicePixelRatio === "number" && devicePixelRatio) || 1.0;
    return Math.min(ratio, 3);
  }
});

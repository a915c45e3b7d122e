// The page's side of web_main.cpp: each function hands over to the page script
// (dotwavePage, in page.html), which owns the canvas, the keys and the text.
mergeInto(LibraryManager.library, {
  PaintAndWaitForAnimationFrame: function (rgba, width, height, frameNumber, legendLetter) {
    return Asyncify.handleSleep(function (wakeUp) {
      if (rgba) dotwavePage.paint(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height, frameNumber,
                                  legendLetter);
      dotwavePage.nextAnimationFrame(wakeUp);
    });
  },
  AnimationFrameTime: function () {
    return dotwavePage.animationFrameTime;
  },
  TakePageEvent: function (name, size) {
    var event = dotwavePage.events.shift();
    if (event === undefined) return 0;
    if (event.key !== undefined) stringToUTF8(event.key, name, size);
    return event.kind + (event.repeat ? dotwavePage.kRepeatedKey : 0);
  },
  ShowCredits: function (lines) {
    dotwavePage.showCredits(UTF8ToString(lines));
  },
  ShowFault: function (text) {
    dotwavePage.showFault(UTF8ToString(text));
  },
  BeamViewWanted: function () {
    return dotwavePage.beamView ? 1 : 0;
  },
  ShowPause: function (where) {
    dotwavePage.showPause(UTF8ToString(where));
  },
  PageMadeIntroData__deps: ['malloc'],
  PageMadeIntroData: function () {
    var data = dotwavePage.madeIntroData();
    var size = lengthBytesUTF8(data) + 1;
    var text = _malloc(size);
    stringToUTF8(data, text, size);
    return text;
  },
  ShowMaker: function (name, letters, text, credits, made) {
    dotwavePage.showMaker(UTF8ToString(name), UTF8ToString(letters), UTF8ToString(text), UTF8ToString(credits), made);
  },
  WaitForRunAgain: function () {
    return Asyncify.handleSleep(function (wakeUp) {
      dotwavePage.waitForRunAgain(wakeUp);
    });
  },
});

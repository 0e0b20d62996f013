// The page's calls into the game, and what a failure in one does. How a failure is said and shown is index.html's
// `failure`, which also says a start that fails before the game runs: one wording for both.
// Nothing that the page does may stop the game: what cannot be fetched is left out, and tried again later. Only the
// game's own failure stops it, and then for good.
mergeInto(LibraryManager.library, {
  $game__deps: ["$page", "$speakers", "$ExceptionInfo"],
  $game: {
    // Paintings that failed in a row; after this many the game stops.
    failures: 0,
    mostFailures: 5,
    stopped: false,

    // Calls into the game. A failure in its step or its input stops it: it would go on from, and save, what the
    // failed call half changed. Painting changes nothing of the game, so a failed one is tried again, whole, at the
    // next frame, and only a few failures in a row stop the game; an abort or a trap is never tried again.
    run: function (call, painting) {
      const stack = stackSave();
      try {
        const result = call();
        if (painting) game.failures = 0;
        return result;
      } catch (error) {
        // A call left by an exception has not given back what it took of the program's stack.
        stackRestore(stack);
        game.say(error);
        const again = painting && !(error instanceof WebAssembly.RuntimeError) && ++game.failures < game.mostFailures;
        again ? game.recover() : game.stop();
        return false;
      }
    },
    // Each kind of failure once: a C++ exception, which arrives as the address of what was thrown, by its message.
    say: function (error) {
      const text = typeof error === "number" ? "C++ exception: " + game.thrown(error) : String(error);
      failure.say(text, error instanceof Error && error.stack ? error.stack : text);
    },
    thrown: function (address) {
      try {
        const message = _orvane_exception_message(new ExceptionInfo(address).get_type(), address);
        const text = UTF8ToString(message);
        _free(message);
        return text;
      } catch (unreadable) {
        return "thrown at " + address;
      }
    },
    // A painting that throws may leave the canvas inside an area and a picture's state, which are undone (there are
    // never more than two). The canvas keeps what it shows, and the next frame paints it whole.
    recover: function () {
      for (let depth = 0; depth < 4; depth++) page.context.restore();
      page.forget();
    },
    // For good: the frames end, nothing more is written, the sound is silenced, and the page says what to do.
    stop: function () {
      game.stopped = true;
      if (speakers.context) speakers.context.suspend().catch(() => {});
      failure.show();
    },
  },
});

// Runs inside the game's loader before main(): the settings file lives in the browser's storage.
// The engine writes "settings" atomically (a temporary file renamed over it); each rename onto it is
// copied into localStorage, and the stored copy is put back in place before the game starts.
(function() {
  var key = 'housework.settings';
  var dir = '/settings';
  var file = dir + '/settings';
  Module['preRun'] = Module['preRun'] || [];
  Module['preRun'].push(function() {
    try { FS.mkdir(dir); } catch (e) {}
    var stored = null;
    try { stored = window.localStorage.getItem(key); } catch (e) {}
    if (stored !== null) FS.writeFile(file, stored);
    var rename = FS.rename;
    FS.rename = function(from, to) {
      var result = rename.apply(this, arguments);
      if (to === file) {
        try {
          window.localStorage.setItem(key, FS.readFile(file, {encoding: 'utf8'}));
        } catch (e) {
          console.log('settings: the browser keeps no storage for this page (' + e + ')');
        }
      }
      return result;
    };
  });
})();

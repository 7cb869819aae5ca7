// The page around the game: checks that WebGL is there, shows the progress of the download, passes the
// address's parameters to the game, registers the service worker for offline play.
'use strict';
(function() {
  var loading = document.getElementById('loading');
  var fill = document.getElementById('fill');
  var problem = document.getElementById('problem');
  var canvas = document.getElementById('canvas');

  function showProblem(why) {
    if (why) document.getElementById('problem-why').textContent = why;
    loading.classList.add('done');
    problem.classList.add('shown');
  }

  function progress(share) {
    var percent = Math.max(0, Math.min(100, Math.round(share * 100)));
    fill.style.width = percent + '%';
    loading.setAttribute('aria-valuenow', String(percent));
  }

  function hasWebGL() {
    try {
      var probe = document.createElement('canvas');
      return !!(window.WebGLRenderingContext && (probe.getContext('webgl') || probe.getContext('experimental-webgl')));
    } catch (e) {
      return false;
    }
  }

  // "?autoplay&start-set=cleaning&sets=1" -> ["--autoplay", "--start-set=cleaning", "--sets=1"]
  function argumentsFromAddress() {
    var result = [];
    new URLSearchParams(window.location.search).forEach(function(value, key) {
      result.push(value === '' ? '--' + key : '--' + key + '=' + value);
    });
    return result;
  }

  window.houseworkLog = [];
  window.houseworkTimes = {pageStart: performance.now()};
  if (!hasWebGL()) {
    showProblem();
    return;
  }

  var Module = window.Module = {
    canvas: canvas,
    arguments: argumentsFromAddress(),
    print: function(text) { window.houseworkLog.push(text); console.log(text); },
    printErr: function(text) { window.houseworkLog.push(text); console.log(text); },
    // The loader reports "Downloading data... (done/total)" while the resources come in.
    setStatus: function(text) {
      var match = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
      if (match && Number(match[2]) > 0) progress(Number(match[1]) / Number(match[2]));
    },
    monitorRunDependencies: function(left) {
      if (left === 0) progress(1);
    },
    onGameStarted: function() {
      window.houseworkTimes.gameStarted = performance.now();
    },
    onFirstFrame: function() {
      window.houseworkTimes.firstFrame = performance.now();
      loading.classList.add('done');
      canvas.focus();
    },
    onNoWebGL: function() { showProblem(); },
    onAbort: function() {
      showProblem('Something went wrong while starting the game. Reloading the page may help.');
    },
  };

  // For the page's tests: what is on screen and where the home buttons are (CSS pixels).
  window.houseworkScreen = function() {
    if (!Module['_housework_screen_json']) return null;
    return JSON.parse(UTF8ToString(Module['_housework_screen_json']()));
  };

  var script = document.createElement('script');
  script.src = 'housework.js';
  script.onerror = function() { showProblem('The game could not be loaded. Please check the connection and reload.'); };
  document.body.appendChild(script);

  if ('serviceWorker' in navigator && window.isSecureContext) {
    window.addEventListener('load', function() {
      navigator.serviceWorker.register('sw.js').catch(function(error) { console.log('offline copy: ' + error); });
    });
  }
})();

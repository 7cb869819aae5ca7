// The JavaScript side of WebAudioBackend (linked with --js-library): one AudioContext, a gain node for
// the music and one for the effects, decoded buffers by resource name, playing effects by handle.
mergeInto(LibraryManager.library, {
  $HouseworkAudio: {
    context: null,
    backend: 0,
    buffers: {},    // path -> AudioBuffer, or a list of callbacks waiting for it
    music: null,    // {path, loop, source, startedAt, offset, paused}
    effects: {},    // handle -> {path, loop, source, startedAt, offset, wanted}
    effectsPaused: false,
    musicGain: null,
    effectsGain: null,

    whenDecoded: function(path, callback) {
      var entry = HouseworkAudio.buffers[path];
      if (entry instanceof AudioBuffer) callback(entry);
      else if (Array.isArray(entry)) entry.push(callback);
    },
    start: function(item, gain) {
      HouseworkAudio.whenDecoded(item.path, function(buffer) {
        if (!item.wanted || item.paused) return;
        var source = HouseworkAudio.context.createBufferSource();
        source.buffer = buffer;
        source.loop = item.loop;
        source.connect(gain);
        var offset = item.offset % buffer.duration;
        source.start(0, offset);
        item.source = source;
        item.startedAt = HouseworkAudio.context.currentTime - offset;
        source.onended = function() {
          if (item.source === source && !item.loop) item.ended = true;
        };
      });
    },
    halt: function(item) {
      if (!item) return;
      item.wanted = false;
      if (item.source) {
        try { item.source.stop(); } catch (e) {}
        item.source.disconnect();
        item.source = null;
      }
    },
    pause: function(item) {
      if (!item || !item.source) { if (item) item.paused = true; return; }
      item.offset = HouseworkAudio.context.currentTime - item.startedAt;
      try { item.source.stop(); } catch (e) {}
      item.source.disconnect();
      item.source = null;
      item.paused = true;
    },
  },

  housework_audio_open__deps: ['$HouseworkAudio'],
  housework_audio_open: function(backend) {
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    try {
      HouseworkAudio.context = new Context();
    } catch (e) {
      return 0;
    }
    var audio = HouseworkAudio;
    audio.backend = backend;
    audio.musicGain = audio.context.createGain();
    audio.musicGain.connect(audio.context.destination);
    audio.effectsGain = audio.context.createGain();
    audio.effectsGain.connect(audio.context.destination);
    // Browsers keep a new context suspended until the user touches the page.
    var unlock = function() {
      if (audio.context && audio.context.state === 'suspended') audio.context.resume();
    };
    ['touchend', 'mousedown', 'keydown'].forEach(function(type) {
      window.addEventListener(type, unlock, true);
    });
    return 1;
  },

  housework_audio_close__deps: ['$HouseworkAudio'],
  housework_audio_close: function() {
    if (HouseworkAudio.context) HouseworkAudio.context.close();
    HouseworkAudio.context = null;
    HouseworkAudio.buffers = {};
    HouseworkAudio.effects = {};
    HouseworkAudio.music = null;
  },

  housework_audio_load__deps: ['$HouseworkAudio'],
  housework_audio_load: function(pathPtr, data, size) {
    var audio = HouseworkAudio;
    var path = UTF8ToString(pathPtr);
    if (audio.buffers[path]) return;
    var waiting = [];
    audio.buffers[path] = waiting;
    var bytes = HEAPU8.slice(data, data + size).buffer;
    var failed = function() {
      delete audio.buffers[path];
      var name = allocateUTF8(path);
      Module['_housework_audio_decode_failed'](audio.backend, name);
      _free(name);
    };
    try {
      audio.context.decodeAudioData(bytes, function(buffer) {
        audio.buffers[path] = buffer;
        waiting.forEach(function(callback) { callback(buffer); });
      }, failed);
    } catch (e) {
      failed();
    }
  },

  housework_audio_play_music__deps: ['$HouseworkAudio'],
  housework_audio_play_music: function(pathPtr, loop) {
    var audio = HouseworkAudio;
    audio.halt(audio.music);
    audio.music = {path: UTF8ToString(pathPtr), loop: !!loop, offset: 0, wanted: true, paused: false};
    audio.start(audio.music, audio.musicGain);
  },

  housework_audio_stop_music__deps: ['$HouseworkAudio'],
  housework_audio_stop_music: function() {
    HouseworkAudio.halt(HouseworkAudio.music);
    HouseworkAudio.music = null;
  },

  housework_audio_pause_music__deps: ['$HouseworkAudio'],
  housework_audio_pause_music: function(paused) {
    var audio = HouseworkAudio;
    if (!audio.music) return;
    if (paused) {
      audio.pause(audio.music);
    } else if (audio.music.paused) {
      audio.music.paused = false;
      audio.start(audio.music, audio.musicGain);
    }
  },

  housework_audio_music_playing__deps: ['$HouseworkAudio'],
  housework_audio_music_playing: function() {
    var music = HouseworkAudio.music;
    return music && music.wanted && !music.ended ? 1 : 0;
  },

  housework_audio_play_effect__deps: ['$HouseworkAudio'],
  housework_audio_play_effect: function(handle, pathPtr, loop) {
    var audio = HouseworkAudio;
    var item = {path: UTF8ToString(pathPtr), loop: !!loop, offset: 0, wanted: true, paused: audio.effectsPaused};
    audio.effects[handle] = item;
    audio.start(item, audio.effectsGain);
  },

  housework_audio_stop_effect__deps: ['$HouseworkAudio'],
  housework_audio_stop_effect: function(handle) {
    HouseworkAudio.halt(HouseworkAudio.effects[handle]);
    delete HouseworkAudio.effects[handle];
  },

  housework_audio_effect_alive__deps: ['$HouseworkAudio'],
  housework_audio_effect_alive: function(handle) {
    var item = HouseworkAudio.effects[handle];
    if (item && item.ended) {
      delete HouseworkAudio.effects[handle];
      return 0;
    }
    return item ? 1 : 0;
  },

  housework_audio_pause_effects__deps: ['$HouseworkAudio'],
  housework_audio_pause_effects: function(paused) {
    var audio = HouseworkAudio;
    audio.effectsPaused = !!paused;
    Object.keys(audio.effects).forEach(function(handle) {
      var item = audio.effects[handle];
      if (paused) {
        audio.pause(item);
      } else if (item.paused) {
        item.paused = false;
        audio.start(item, audio.effectsGain);
      }
    });
  },

  housework_audio_volumes__deps: ['$HouseworkAudio'],
  housework_audio_volumes: function(music, effects) {
    if (!HouseworkAudio.context) return;
    HouseworkAudio.musicGain.gain.value = music;
    HouseworkAudio.effectsGain.gain.value = effects;
  },
});

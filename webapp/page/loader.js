// Starts the game: checks what the browser must offer, shows the download, registers the
// offline copy, and asks a phone for fullscreen in landscape on the first tap.
'use strict';

(function () {
  var bar = document.querySelector('#bar > div');
  var status = document.getElementById('status');
  var canvas = document.getElementById('canvas');

  // The page's own words, in the language the game will speak: the first of the browser's
  // languages that the game has, else Chinese.
  var WORDS = {
    zh: {
      lang: 'zh-CN',
      title: '蛋糕咖啡馆',
      downloading: '正在下载…',
      opening: '正在开店…',
      cannotOpen: '这个浏览器打不开蛋糕咖啡馆',
      turn: '请把手机横过来玩',
      noWasm: '它不支持 WebAssembly。请用新版的 Chrome、Firefox、Safari 或 Edge 打开。',
      noWebGL: '它不支持 WebGL 2（或者图形加速被关掉了）。请用新版的 Chrome、Firefox、Safari 或 Edge 打开，并打开硬件加速。',
      downloadFailed: function (what) { return '下载游戏时出错了：' + what + '。请检查网络后刷新页面。'; },
      stopped: function (what) { return '游戏意外停止了（' + what + '）。请刷新页面。'; },
    },
    en: {
      lang: 'en',
      title: 'Cake Café',
      downloading: 'Downloading…',
      opening: 'Opening the café…',
      cannotOpen: 'This browser cannot open Cake Café',
      turn: 'Turn your phone sideways to play',
      noWasm: 'It does not support WebAssembly. Please open the game in a recent Chrome, Firefox, Safari or Edge.',
      noWebGL: 'It does not support WebGL 2 (or graphics acceleration is turned off). Please open the game in a recent Chrome, Firefox, Safari or Edge, with hardware acceleration on.',
      downloadFailed: function (what) { return 'Something went wrong while downloading the game: ' + what + '. Please check the connection and reload the page.'; },
      stopped: function (what) { return 'The game stopped unexpectedly (' + what + '). Please reload the page.'; },
    },
  };
  function pageLanguage() {
    var wanted = navigator.languages && navigator.languages.length ? navigator.languages
                                                                   : [navigator.language || ''];
    for (var i = 0; i < wanted.length; i += 1) {
      var code = String(wanted[i]).toLowerCase().slice(0, 2);
      if (WORDS[code]) return code;
    }
    return 'zh';
  }
  var words = WORDS[pageLanguage()];
  document.documentElement.lang = words.lang;
  document.title = words.title;
  status.textContent = words.downloading;
  document.querySelector('#problem h1').textContent = words.cannotOpen;
  document.querySelector('#turn div').textContent = words.turn;

  function problem(text) {
    document.getElementById('loading').hidden = true;
    document.getElementById('problem-text').textContent = text;
    document.getElementById('problem').hidden = false;
  }

  function hasWebGL2() {
    try {
      return !!document.createElement('canvas').getContext('webgl2');
    } catch (e) {
      return false;
    }
  }
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    problem(words.noWasm);
    return;
  }
  if (!hasWebGL2()) {
    problem(words.noWebGL);
    return;
  }

  // The download: the files' share of the whole, from their sizes in the build's list.
  var sizes = {};
  var loaded = {};
  function showProgress() {
    var total = 0, done = 0;
    for (var name in sizes) {
      total += sizes[name];
      done += Math.min(loaded[name] || 0, sizes[name]);
    }
    var part = total ? done / total : 0;
    bar.style.width = Math.round(part * 95) + '%';
  }

  function fetchWithProgress(url, name) {
    return fetch(url).then(function (response) {
      if (!response.ok) throw new Error(url + ': ' + response.status);
      if (!response.body || !window.ReadableStream) return response.arrayBuffer();
      var reader = response.body.getReader();
      var chunks = [];
      var got = 0;
      function pump() {
        return reader.read().then(function (step) {
          if (step.done) {
            var all = new Uint8Array(got);
            var at = 0;
            chunks.forEach(function (c) { all.set(c, at); at += c.length; });
            return all.buffer;
          }
          chunks.push(step.value);
          got += step.value.length;
          loaded[name] = got;
          showProgress();
          return pump();
        });
      }
      return pump();
    });
  }

  // ?debug and ?seed=N in the address reach the game as its command line (for testing).
  var query = new URLSearchParams(location.search);
  var args = [];
  if (query.has('debug')) args.push('--debug');
  if (/^\d+$/.test(query.get('seed') || '')) args.push('--seed', query.get('seed'));

  window.Module = {
    canvas: canvas,
    arguments: args,
    // The packed files report "Downloading data... (loaded/total)".
    setStatus: function (text) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
      if (m) {
        loaded['cakecafe.data'] = Number(m[1]);
        showProgress();
      }
    },
    instantiateWasm: function (imports, done) {
      fetchWithProgress('cakecafe.wasm', 'cakecafe.wasm')
        .then(function (bytes) { return WebAssembly.instantiate(bytes, imports); })
        .then(function (result) { done(result.instance, result.module); })
        .catch(function (e) { problem(words.downloadFailed(e.message)); });
      return {};
    },
    onRuntimeInitialized: function () {
      status.textContent = words.opening;
      bar.style.width = '97%';
    },
    gameShown: function () {
      bar.style.width = '100%';
      document.getElementById('loading').hidden = true;
      canvas.focus();
      window.cakecafeShownAt = performance.now();
      // Saves that could not be read from browser storage are told now the game can tell.
      if (Module.tellSavesProblem) Module.tellSavesProblem();
    },
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    onAbort: function (what) { problem(words.stopped(what)); },
  };

  function load(src) {
    return new Promise(function (resolve, reject) {
      var s = document.createElement('script');
      s.src = src;
      s.onload = resolve;
      s.onerror = function () { reject(new Error(src)); };
      document.body.appendChild(s);
    });
  }

  fetch('build.json', { cache: 'no-cache' })
    .then(function (r) { return r.json(); })
    .catch(function () { return { files: {} }; })
    .then(function (build) {
      sizes['cakecafe.wasm'] = build.files['cakecafe.wasm'] || 1;
      sizes['cakecafe.data'] = build.files['cakecafe.data'] || 1;
      showProgress();
      return load('cakecafe.data.js');
    })
    .then(function () { return load('cakecafe.js'); })
    .catch(function (e) { problem(words.downloadFailed(e.message)); });

  // A phone: the first tap asks for fullscreen and landscape, where the browser allows it.
  var asked = false;
  canvas.addEventListener('pointerdown', function (e) {
    if (asked || e.pointerType !== 'touch') return;
    asked = true;
    var root = document.documentElement;
    var full = root.requestFullscreen ? root.requestFullscreen({ navigationUI: 'hide' })
                                      : Promise.reject(new Error('no fullscreen'));
    full.then(function () {
      if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('landscape');
    }).catch(function () { /* not offered here: the game plays on as it is */ });
  });

  // The offline copy (a service worker): installed on the first visit, replaced as a whole
  // by a newer build once no page uses the old one.
  if ('serviceWorker' in navigator) {
    window.addEventListener('load', function () {
      navigator.serviceWorker.register('sw.js').catch(function (e) {
        console.warn('cakecafe: no offline copy', e);
      });
    });
  }
})();

// What the page itself tells the player, over the game (index.html styles it): a
// new version, a chapter that cannot be fetched, a large download on a slow or
// metered link, a phone held sideways, the game closed. In the player's language.

const TEXTS = {
  English: {
    closed: 'The game was closed.', again: 'Start again',
    upright: 'Turn your phone upright',
    update: 'A new version is ready', reload: 'Reload',
    offline: 'No connection: the next chapter needs files that are not on this device yet. Connect and try again.',
    retry: 'Try again', menu: 'Main menu',
    download: megabytes => `Download the rest of the game (${megabytes} MB) to play offline?`,
    yes: 'Download', no: 'Not now',
  },
  Korean: {
    closed: '게임을 종료했습니다.', again: '다시 시작',
    upright: '휴대폰을 세로로 돌려 주세요',
    update: '새 버전이 준비되었습니다', reload: '다시 불러오기',
    offline: '연결 없음: 다음 장에 필요한 파일이 아직 이 기기에 없습니다. 연결한 뒤 다시 시도해 주세요.',
    retry: '다시 시도', menu: '메인 메뉴',
    download: megabytes => `오프라인으로 플레이하도록 게임의 나머지(${megabytes} MB)를 내려받을까요?`,
    yes: '내려받기', no: '나중에',
  },
  Japanese: {
    closed: 'ゲームを終了しました。', again: 'もう一度始める',
    upright: 'スマートフォンを縦向きにしてください',
    update: '新しいバージョンの準備ができました', reload: '再読み込み',
    offline: '接続がありません：次の章に必要なファイルがまだこの端末にありません。接続してもう一度お試しください。',
    retry: '再試行', menu: 'メインメニュー',
    download: megabytes => `オフラインで遊べるよう、ゲームの残り（${megabytes} MB）をダウンロードしますか？`,
    yes: 'ダウンロード', no: '後で',
  },
};

export class Notices {
  constructor(language) {
    this.texts = TEXTS[language] || TEXTS.English;
    for (const [id, key] of [['upright-message', 'upright'], ['closed-message', 'closed'], ['closed-again', 'again']])
      document.getElementById(id).textContent = this.texts[key];
  }

  // A notice with its message and buttons, each [text key, action]; the action
  // runs once and the notice goes. Shown again, the same notice is replaced.
  show(id, message, buttons) {
    this.hide(id);
    const notice = Object.assign(document.createElement('div'), { id, className: 'notice' });
    notice.setAttribute('role', 'alertdialog');
    notice.append(Object.assign(document.createElement('p'), { textContent: message }));
    for (const [key, action] of buttons) {
      const button = Object.assign(document.createElement('button'), { textContent: this.texts[key] });
      button.addEventListener('click', () => {
        this.hide(id);
        action();
      }, { once: true });
      notice.append(button);
    }
    document.body.append(notice);
  }

  hide(id) { document.getElementById(id)?.remove(); }
  shown(id) { return document.getElementById(id) !== null; }
}

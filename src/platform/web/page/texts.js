// What the page itself has to say, when the game cannot. English, German, French, Spanish.
const LANGUAGES = ["en", "de", "fr", "es"];
const TEXTS = {
    turn: [
        "Turn your device sideways to play.",
        "Dreh dein Gerät zum Spielen quer.",
        "Tourne ton appareil pour jouer.",
        "Gira el dispositivo para jugar.",
    ],
    noWebGl: [
        "Underbunk needs WebGL 2, which this browser does not offer.",
        "Underbunk braucht WebGL 2, das dieser Browser nicht bietet.",
        "Underbunk a besoin de WebGL 2, que ce navigateur ne propose pas.",
        "Underbunk necesita WebGL 2, y este navegador no lo ofrece.",
    ],
    noStorage: [
        "Underbunk cannot save your game here. Allow this site to store data, or free some space, then tap.",
        "Underbunk kann hier nicht speichern. Erlaube der Seite, Daten abzulegen, oder schaffe Platz, und tippe dann.",
        "Underbunk ne peut pas sauvegarder ici. Autorise ce site à stocker des données ou libère de la place, puis touche l’écran.",
        "Underbunk no puede guardar aquí. Permite que el sitio guarde datos o libera espacio, y toca la pantalla.",
    ],
    openElsewhere: [
        "Underbunk is open in another tab. Tap to play here.",
        "Underbunk ist in einem anderen Tab geöffnet. Tippe, um hier zu spielen.",
        "Underbunk est ouvert dans un autre onglet. Touche l’écran pour jouer ici.",
        "Underbunk está abierto en otra pestaña. Toca para jugar aquí.",
    ],
    failed: [
        "Something went wrong. Tap to try again.",
        "Etwas ist schiefgegangen. Tippe, um es noch einmal zu versuchen.",
        "Un problème est survenu. Touche l’écran pour réessayer.",
        "Algo ha salido mal. Toca para volver a intentarlo.",
    ],
};

export const locale = new Intl.Locale(navigator.language);

export function text(name) {
    return TEXTS[name][Math.max(LANGUAGES.indexOf(locale.language), 0)];
}

#!/usr/bin/python3
"""Writes data/Data/Languages/VQ.blf, the game's texts in English and German, from the table
below: one row per key, the English text first. Keys are looked up exactly; "$item" stands for
a name the game puts in. Run it again after changing the table; the output is deterministic.

Every language named here needs a flag, Media/Nations/NationIm_<Tag_NationId>.png
(tools/gen_skin.py draws them).
"""
import os
from xml.sax.saxutils import escape, quoteattr

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "data", "Data", "Languages", "VQ.blf")

LANGUAGES = ("en", "de")

TEXTS = [
    # The settings window.
    ("Tag_NationId", "44", "49"),
    ("settings_Window", "Window", "Fenster"),
    ("settings_FullScreen", "Full screen", "Vollbild"),
    ("settings_Graphics", "Graphics detail", "Grafikdetails"),
    ("settings_Low", "Low", "Niedrig"),
    ("settings_High", "High", "Hoch"),
    ("settings_JOYFOUND", "Joypad found", "Gamepad gefunden"),
    ("settings_JOYNOTFOUND", "No joypad found", "Kein Gamepad gefunden"),
    ("gui_Language", "Language", "Sprache"),
    ("gui_Display", "Display", "Anzeige"),
    ("gui_Resolution", "Resolution", "Auflösung"),
    ("gui_LanguageHint", "A new language shows from the next start: choosing one closes the game.",
     "Eine neue Sprache gilt ab dem nächsten Start: Die Wahl beendet das Spiel."),

    # The message box.
    ("OK", "OK", "OK"),
    ("Yes", "Yes", "Ja"),
    ("No", "No", "Nein"),
    ("CMESSAGE_CANNOTCONNECT", "Server unreachable.", "Keine Verbindung."),
    ("CMESSAGE_CONGRATSBRONZE", "Third place overall: the bronze medal is yours!",
     "Dritter Platz in der Gesamtwertung: Die Bronzemedaille gehört dir!"),
    ("CMESSAGE_CONGRATSSILVER", "Second place overall: the silver medal is yours!",
     "Zweiter Platz in der Gesamtwertung: Die Silbermedaille gehört dir!"),
    ("CMESSAGE_CONGRATSGOLD", "You won the tournament: the gold medal is yours!",
     "Turniersieg: Die Goldmedaille gehört dir!"),
    ("CMESSAGE_CONGRATSSPECIAL", "A perfect tournament, every race won: the super medal is yours!",
     "Ein perfektes Turnier, jedes Rennen gewonnen: Die Supermedaille gehört dir!"),
    ("CMESSAGE_TOURNAMENTOVER", "The tournament is over.", "Das Turnier ist vorbei."),
    ("CMESSAGE_TOURNAMENTUNLOCKED", "A new tournament is open at this difficulty!",
     "Ein neues Turnier ist auf dieser Stufe freigeschaltet!"),
    ("CMESSAGE_SHIPSUNLOCKED", "Three new ships are ready for you!",
     "Drei neue Schiffe stehen für dich bereit!"),
    ("CMESSAGE_TOURNAMENTLOCKED",
     "This tournament is locked at this difficulty: finish another one in the top three first.",
     "Dieses Turnier ist auf dieser Stufe gesperrt: Beende zuerst ein anderes unter den ersten "
     "drei."),
    ("CMESSAGE_SHIPLOCKED", "This ship is locked: win tournaments to unlock it.",
     "Dieses Schiff ist gesperrt: Gewinne Turniere, um es freizuschalten."),
    ("CMESSAGE_DEMO_TRACK",
     "This track has no check-points yet, so it cannot be raced. Add them in the track editor.",
     "Diese Strecke hat noch keine Prüfpunkte und kann nicht gefahren werden. Füge sie im "
     "Streckeneditor hinzu."),
    ("CMESSAGE_TRACKNOTLOADED", "The track $item could not be loaded.",
     "Die Strecke $item konnte nicht geladen werden."),
    ("CMESSAGE_QUITRACE", "Quit this race?", "Dieses Rennen beenden?"),
    ("CMESSAGE_ELIMINATOR_WIN", "Last ship standing: you win the eliminator!",
     "Als letztes Schiff übrig: Du gewinnst die Ausscheidung!"),
    ("CMESSAGE_ELIMINATOR_LOSE", "You were eliminated.", "Du bist ausgeschieden."),
    ("CMESSAGE_SURVIVAL_WIN", "You survived to the end!", "Du hast bis zum Ende überlebt!"),
    ("CMESSAGE_SURVIVAL_LOSE", "Your ship was destroyed.", "Dein Schiff wurde zerstört."),
    ("CMESSAGE_NEWRECORD", "A new lap record! Enter your name:",
     "Ein neuer Rundenrekord! Gib deinen Namen ein:"),
    ("CMESSAGE_NAMETOOSHORT", "A name needs 2 to 12 characters.",
     "Ein Name braucht 2 bis 12 Zeichen."),
    ("CMESSAGE_UPLOADNAME", "Enter your driver name for the online leaderboard:",
     "Gib deinen Fahrernamen für die Online-Bestenliste ein:"),
    ("CMESSAGE_LEADERBOARDSUBMITTED", "Your lap time is on the leaderboard.",
     "Deine Rundenzeit steht in der Bestenliste."),
    ("CMESSAGE_LEADERBOARDNOTSUBMITTED", "Your lap time could not be sent.",
     "Deine Rundenzeit konnte nicht gesendet werden."),
    ("CMESSAGE_RECORDNOTSAVED", "The lap record could not be saved.",
     "Der Rundenrekord konnte nicht gespeichert werden."),
    ("CMESSAGE_OPTIONSNOTSAVED", "The options could not be saved: they last until you quit.",
     "Die Optionen konnten nicht gespeichert werden: Sie gelten bis zum Beenden."),
    ("CMESSAGE_GETKEY", "Press a key or a button", "Taste oder Knopf drücken"),
    ("CMESSAGE_TRACKSAVED", "Track saved", "Strecke gespeichert"),
    ("CMESSAGE_QUITEDITOR", "Leave the track editor? Changes not saved are lost.",
     "Den Streckeneditor verlassen? Nicht gespeicherte Änderungen gehen verloren."),
    ("CMESSAGE_DELETE", "Delete the track $item?", "Die Strecke $item löschen?"),
    ("CMESSAGE_REPLACETRACK", "A track named $item exists already. Replace it?",
     "Es gibt schon eine Strecke namens $item. Ersetzen?"),
    ("CMESSAGE_EDITORWARNING_GRID",
     "A track needs one starting grid: the three grid pieces side by side.",
     "Eine Strecke braucht eine Startaufstellung: die drei Startteile nebeneinander."),
    ("CMESSAGE_EDITORWARNING_RACINGLINES",
     "The track has no racing line: the computer ships will not know their way.",
     "Die Strecke hat keine Ideallinie: Die Computerschiffe finden ihren Weg nicht."),
    ("CMESSAGE_EDITORWARNING_PITLANE",
     "The track has no pit lane: the computer ships cannot be repaired.",
     "Die Strecke hat keine Boxengasse: Die Computerschiffe können nicht repariert werden."),
    ("CMESSAGE_EDITORWARNING_CHECKPOINTS",
     "The track has no check-point lines: it cannot be raced until you add them.",
     "Die Strecke hat keine Prüfpunktlinien: Ohne sie kann sie nicht gefahren werden."),
    ("CMESSAGE_EDITORWARNING_TRACKNAME",
     "A track cannot be saved under this name: choose another one, not that of a built-in "
     "track.",
     "Unter diesem Namen kann keine Strecke gespeichert werden: Wähle einen anderen, nicht den "
     "einer eingebauten Strecke."),
    ("CMESSAGE_EDITORWARNING_SAVEFAILED", "The track could not be written; the old file is kept.",
     "Die Strecke konnte nicht geschrieben werden; die alte Datei bleibt erhalten."),
    ("CMESSAGE_EDITORWARNING_LIMIT",
     "This list is full: remove something before you add more.",
     "Diese Liste ist voll: Entferne etwas, bevor du mehr hinzufügst."),

    # The race, its display and its results.
    ("Race", "Race", "Rennen"),
    ("GO!", "GO!", "LOS!"),
    ("Lap", "Lap", "Runde"),
    ("Final Lap", "Final Lap", "Letzte Runde"),
    ("Lap Record", "Lap Record", "Rundenrekord"),
    ("Driver", "Driver", "Fahrer"),
    ("Racing", "Racing", "Im Rennen"),
    ("Eliminated", "Eliminated", "Eliminiert"),
    ("Your Time", "Your Time", "Deine Zeit"),
    ("Waiting for server...", "Waiting for server...", "Warte auf Server ..."),
    ("Tournament", "Tournament", "Turnier"),
    ("Press Shoot to continue", "Press Shoot to continue", "Drücke Feuer, um weiterzumachen"),
    ("New Track", "New Track", "Neue Strecke"),
    ("Plasma", "Plasma", "Plasma"),
    ("Laser", "Laser", "Laser"),
    ("Mines", "Mines", "Minen"),
    ("Missile", "Missile", "Rakete"),
    ("Turbo", "Turbo", "Turbo"),
    ("Cannon", "Cannon", "Kanone"),
    ("Shield", "Shield", "Schild"),
    ("Bomb", "Bomb", "Bombe"),
    ("Very Low", "Very low", "Sehr niedrig"),
    ("Low", "Low", "Niedrig"),
    ("Medium", "Medium", "Mittel"),
    ("High", "High", "Hoch"),
    ("Very High", "Very high", "Sehr hoch"),

    # Joypad captions of the controls.
    ("tla_JoyButton", "Button", "Knopf"),
    ("tla_JoyAxis", "Axis", "Achse"),
    ("tla_JoyHat", "Hat", "Coolie"),
    ("Up", "Up", "Oben"),
    ("Right", "Right", "Rechts"),
    ("Down", "Down", "Unten"),
    ("Left", "Left", "Links"),

    # The calendar's day headings.
    ("S", "S", "S"),
    ("M", "M", "M"),
    ("T", "T", "D"),
    ("W", "W", "M"),
    ("F", "F", "F"),

    # The menus.
    ("gui_Title", "VELQUOR", "VELQUOR"),
    ("gui_Tagline", "Neon racing with weapons", "Neonrennen mit Waffen"),
    ("gui_QuickRace", "Quick Race", "Schnelles Rennen"),
    ("gui_Tournament", "Tournament", "Turnier"),
    ("gui_Options", "Options", "Optionen"),
    ("gui_Editor", "Track Editor", "Streckeneditor"),
    ("gui_ChooseRaceType", "Race type", "Rennart"),
    ("gui_NormalRace", "Normal Race", "Normales Rennen"),
    ("gui_Eliminator", "Eliminator", "Ausscheidung"),
    ("gui_Survival", "Survival", "Überleben"),
    ("gui_ChooseDifficulty", "Difficulty", "Schwierigkeit"),
    ("gui_Easy", "Easy", "Leicht"),
    ("gui_Normal", "Normal", "Normal"),
    ("gui_Hard", "Hard", "Schwer"),
    ("gui_ChooseTrack", "Choose a track", "Strecke wählen"),
    ("gui_ChooseTournament", "Choose a tournament", "Turnier wählen"),
    ("gui_ChooseShip", "Choose your ship", "Wähle dein Schiff"),
    ("gui_Next", "Next", "Weiter"),
    ("gui_Race", "Start Race", "Rennen starten"),
    ("gui_Paused", "Paused", "Pause"),
    ("gui_Continue", "Continue", "Weiter"),
    ("gui_QuitRace", "Quit Race", "Rennen beenden"),
    ("gui_Replay", "Replay", "Wiederholung"),
    ("gui_Leaderboards", "Leaderboard", "Bestenliste"),
    ("gui_Leaderboard", "Online leaderboard", "Online-Bestenliste"),
    ("gui_Refresh", "Refresh", "Neu laden"),
    ("gui_Upload", "Upload", "Hochladen"),
    ("gui_Laps", "Laps", "Runden"),
    ("gui_View", "Camera", "Kamera"),
    ("gui_EffectsVolume", "Effects volume", "Effekte"),
    ("gui_MusicVolume", "Music volume", "Musik"),
    ("gui_ShowMiniMap", "Show the mini-map", "Minikarte zeigen"),
    ("gui_BombZoom", "Zoom out while a bomb is live", "Herauszoomen bei scharfer Bombe"),
    ("gui_FullScreen", "Full screen", "Vollbild"),
    ("gui_Controls", "Controls", "Steuerung"),
    ("gui_SteerLeft", "Left", "Links"),
    ("gui_SteerRight", "Right", "Rechts"),
    ("gui_Accelerate", "Throttle", "Gas"),
    ("gui_Brake", "Brake", "Bremse"),
    ("gui_Pause", "Pause", "Pause"),
    ("gui_Shoot", "Shoot", "Feuer"),
    ("gui_EditLevel", "What to edit", "Bearbeiten"),
    ("gui_TrackColour", "Colour", "Farbe"),
    ("gui_Tiles", "Track", "Strecke"),
    ("gui_Objects", "Objects", "Objekte"),
    ("gui_CheckPoints", "Check-points", "Prüfpunkte"),
    ("gui_RacingLines", "Racing lines", "Ideallinien"),
    ("gui_PitLane", "Pit lane", "Boxengasse"),
    ("gui_Walls", "Walls", "Wände"),
    ("gui_ContinueEditing", "Back to track", "Zur Strecke"),
    ("gui_ExitEditor", "Exit", "Beenden"),
    ("gui_Help", "Help", "Hilfe"),
    ("gui_NewTrack", "New track", "Neue Strecke"),
    ("gui_Load", "Load", "Laden"),
    ("gui_Delete", "Delete", "Löschen"),
    ("gui_Save", "Save", "Speichern"),

    # Table headings.
    ("col_Track", "Track", "Strecke"),
    ("col_Tracks", "Tracks", "Strecken"),
    ("col_Tournament", "Tournament", "Turnier"),
    ("col_Races", "Races", "Rennen"),
    ("col_Result", "Result", "Ergebnis"),
    ("col_Ship", "Ship", "Schiff"),
    ("col_Acceleration", "Accel.", "Beschl."),
    ("col_TopSpeed", "Speed", "Tempo"),
    ("col_Handling", "Handling", "Lenkung"),
    ("col_Shield", "Shield", "Schild"),
    ("col_Place", "Pos.", "Platz"),
    ("col_Position", "Pos.", "Platz"),
    ("col_Driver", "Driver", "Fahrer"),
    ("col_Time", "Time", "Zeit"),
    ("col_LapsPoints", "Laps/Pts", "Rd./Pkt."),
    ("col_Points", "Points", "Punkte"),
]

# The names of the keys, by key code: letters, digits and function keys follow below.
KEY_NAMES = [
    ("key_LeftMouseButton", "Left Mouse", "Maus links"),
    ("key_RightMouseButton", "Right Mouse", "Maus rechts"),
    ("key_MiddleMouseButton", "Middle Mouse", "Maus Mitte"),
    ("key_Backspace", "Backspace", "Rücktaste"),
    ("key_Tab", "Tab", "Tab"),
    ("key_Clear", "Clear", "Entf. (Block)"),
    ("key_Enter", "Enter", "Eingabe"),
    ("key_Shift", "Shift", "Umschalt"),
    ("key_Control", "Ctrl", "Strg"),
    ("key_Alt", "Alt", "Alt"),
    ("key_Pause", "Pause", "Pause"),
    ("key_CapsLock", "Caps Lock", "Feststell"),
    ("key_Escape", "Escape", "Esc"),
    ("key_Space", "Space", "Leertaste"),
    ("key_PageUp", "Page Up", "Bild auf"),
    ("key_PageDown", "Page Down", "Bild ab"),
    ("key_End", "End", "Ende"),
    ("key_Home", "Home", "Pos1"),
    ("key_CursorLeft", "Left Arrow", "Pfeil links"),
    ("key_CursorUp", "Up Arrow", "Pfeil oben"),
    ("key_CursorRight", "Right Arrow", "Pfeil rechts"),
    ("key_CursorDown", "Down Arrow", "Pfeil unten"),
    ("key_Select", "Select", "Auswahl"),
    ("key_Print", "Print", "Drucken"),
    ("key_Execute", "Execute", "Ausführen"),
    ("key_Screen", "Print Screen", "Druck"),
    ("key_Insert", "Insert", "Einfg"),
    ("key_Delete", "Delete", "Entf"),
    ("key_Help", "Help", "Hilfe"),
] + [("key_%d" % n, str(n), str(n)) for n in range(10)] + [
    ("key_%s" % c, c, c) for c in "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
] + [
    ("key_SyskeyLeft", "Left System", "System links"),
    ("key_SyskeyRight", "Right System", "System rechts"),
] + [("key_Numpad%d" % n, "Numpad %d" % n, "Ziffernblock %d" % n) for n in range(10)] + [
    ("key_Numpad*", "Numpad *", "Ziffernblock *"),
    ("key_Numpad+", "Numpad +", "Ziffernblock +"),
    ("key_Numpad-", "Numpad -", "Ziffernblock -"),
    ("key_Numpad.", "Numpad .", "Ziffernblock ,"),
    ("key_Numpad/", "Numpad /", "Ziffernblock /"),
] + [("key_F%d" % n, "F%d" % n, "F%d" % n) for n in range(1, 13)] + [
    ("key_NumLock", "Num Lock", "Num"),
    ("key_ScrollLock", "Scroll Lock", "Rollen"),
    ("key_ShiftLeft", "Left Shift", "Shift links"),
    ("key_ShiftRight", "Right Shift", "Shift rechts"),
    ("key_ControlLeft", "Left Ctrl", "Strg links"),
    ("key_ControlRight", "Right Ctrl", "Strg rechts"),
    ("key_AltKeyLeft", "Left Alt", "Alt links"),
    ("key_AltKeyRight", "Right Alt", "Alt Gr"),
] + [(key, symbol, symbol) for key, symbol in (
    ("key_Semi-Colon", ";"), ("key_Equals", "="), ("key_Comma", ","), ("key_Minus", "-"),
    ("key_Period", "."), ("key_Slash", "/"), ("key_Tilde", "`"), ("key_BracketOpen", "["),
    ("key_BracketClose", "]"), ("key_Quote", "'"), ("key_Backslash", "\\"))
]


def main():
    rows = TEXTS + KEY_NAMES
    keys = [row[0] for row in rows]
    duplicates = sorted({k for k in keys if keys.count(k) > 1})
    if duplicates:
        raise SystemExit("keys given twice: %s" % ", ".join(duplicates))
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', '<texts default="en">']
    for key, *texts in rows:
        lines.append("  <tag name=%s>" % quoteattr(key))
        for lang, text in zip(LANGUAGES, texts):
            lines.append('    <trans lang="%s">%s</trans>' % (lang, escape(text)))
        lines.append("  </tag>")
    lines.append("</texts>")
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()

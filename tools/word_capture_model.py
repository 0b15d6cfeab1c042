"""Which words of a text the program's word capture would expand, if they were short forms.

The word capture (src/expander/WordCapture*.cpp) lower-cases the letters it sees, starts a word at
a letter typed right after a word end, and types a pending expansion at the next word-end key. A
digit or another character that is no word end drops the word. After a period, a backslash, or an
apostrophe that follows a letter, the next letters still belong to the same word and are not looked
up ("e.g.", "don't"). This module follows those rules over plain text, so that the database
generator can count the expansions that prose typed in full would set off; the scenario test
tests/scenario/ProseTest.cpp types the same prose through the real capture.
"""

# Keys that end a word, by the character they type on a US keyboard. The bracket, brace, equals and
# plus keys add a suffix to a pending expansion and type it, so they count as word ends too.
WORD_END = set(" \n\r\t'\".,/?\\|!;:-_([{]}=+")
# The back-quote key (and the tilde on it) refuses a pending expansion: nothing is typed.
REFUSES = set("`~")
# After these word ends the next letters continue the word.
CONTINUES = set(".\\")


def captured_words(text):
    """The words of `text` that reach a word-end key while looked up: (word in lower case, the key
    that ends it). A refused word is left out."""
    word = None  # the letters looked up so far, or None when the current letters are not looked up
    position = 0  # characters of the current word so far
    previous = " "
    for character in text:
        if character.isascii() and character.isalpha():
            position += 1
            if position == 1:
                word = ""
            if word is not None:
                word += character.lower()
        elif character in WORD_END or character in REFUSES:
            if word and character in WORD_END:
                yield word, character
            word = None
            keeps = character in CONTINUES or (character == "'" and previous not in " \t\n\r")
            if not keeps:
                position = 0
        else:
            position += 1
            word = None
        previous = character


def usable(short_form, marker, level):
    """A short form is used at a vocabulary level when it is no longer than the level, when it is
    marked, or at level 9."""
    return level == 9 or marker != "" or len(short_form) <= level


def expansions(lines, entries, level):
    """The words of `lines` typed in full that would expand at `level`: {word: count}, and the number
    of words of the lines. `entries` maps a short form to (expansion, marker)."""
    found, words = {}, 0
    for line in lines:
        words += len(line.split())
        for word, _ in captured_words(line + " "):
            entry = entries.get(word)
            if entry is not None and usable(word, entry[1], level):
                found[word] = found.get(word, 0) + 1
    return found, words


def looked_up_counts(lines):
    """How often each word of `lines` reaches a word end while looked up: {word: count}."""
    counts = {}
    for line in lines:
        for word, _ in captured_words(line + " "):
            counts[word] = counts.get(word, 0) + 1
    return counts

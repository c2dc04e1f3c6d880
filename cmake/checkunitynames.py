#!/usr/bin/env python3
"""No file-local name repeats within one unity target.

A unity build compiles the sources of a target in batches, each batch one
translation unit, so what a source keeps to itself meets every source that
may share its batch. Which sources share one depends on the batch size and
on every file before them: the next file added anywhere moves the batches.
So the check asks it of every pair of sources of a target, in either order,
which holds for every batching there is.

What a source keeps to itself, at namespace scope:
  - every name declared in an unnamed namespace (functions, variables,
    types, aliases, enumerators, namespaces), counted in the namespace
    round it, whose names it shares;
  - file-scope `static` functions and variables, and `const` or `constexpr`
    variables (internal linkage);
  - the types and enumerations a source defines, and its aliases (using,
    typedef, namespace aliases): two sources may repeat an alias only as
    the same text;
  - Q_DECLARE_METATYPE and the like, which specialise a template once;
  - a macro it leaves defined at its end, which rewrites the sources after
    it: a source undefines its macros;
  - a `using namespace N` at namespace scope, which puts N's names beside
    the file-local names of the sources after it: none of them may be one
    of N's.
A file-local name may not be one that a project header declares in the
same namespace either, where the source does not include that header
itself: a batch-mate may include it (the headers looked at are those the
target's sources include, and all they include in turn).
Names of classes' members and of function bodies are not file-local.

Run as
  checkunitynames.py <list> [<root>]
where each line of <list> is "<target> <source>" (a path relative to the
list's folder, or absolute) and the project's headers are looked for under
<root> (the list's folder by default; build folders are passed by). It
fails, naming every repeat with its sources, and every macro left defined.
"""

import os
import re
import sys
from collections import defaultdict

KEYWORDS_TYPE = {"class", "struct", "union", "enum"}
SKIPPED_FOLDERS = {".git", "node_modules", "third_party"}
# Macros at statement level that declare a name once: (macro, which
# argument is the name, how the name is kept).
DECLARING_MACROS = {
    "Q_DECLARE_METATYPE": None,
    "Q_DECLARE_TYPEINFO": None,
    "Q_DECLARE_INTERFACE": None,
    "Q_DECLARE_OPERATORS_FOR_FLAGS": None,
    "Q_LOGGING_CATEGORY": 0,
    "Q_DECLARE_LOGGING_CATEGORY": 0,
    "Q_GLOBAL_STATIC": 1,
    "Q_GLOBAL_STATIC_WITH_ARGS": 1,
    "LIRK_TEST": "lirk_test_registrar_",
}

TOKEN = re.compile(r"""
    (?P<raw>(?:u8|u|U|L)?R"(?P<delim>[^()\\\s]{0,16})\()
  | (?P<string>(?:u8|u|U|L)?"(?:\\.|[^"\\\n])*")
  | (?P<char>(?:u8|u|U|L)?'(?:\\.|[^'\\\n])+')
  | (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<pp>^[ \t]*\#(?:\\\n|[^\n])*)
  | (?P<number>\.?[0-9](?:[0-9A-Za-z_.']|[eEpP][+-])*)
  | (?P<ident>[A-Za-z_][A-Za-z0-9_]*)
  | (?P<scope>::)
  | (?P<newline>\n)
  | (?P<space>[ \t\r\f\v]+)
  | (?P<punct>.)
""", re.VERBOSE | re.DOTALL | re.MULTILINE)


def tokens_of(text):
    """The source's tokens (identifiers, "::" and single punctuation, with
    literals as "<literal>"), and its preprocessor lines apart."""
    out, directives = [], []
    pos = 0
    while pos < len(text):
        match = TOKEN.match(text, pos)
        kind = match.lastgroup
        if kind == "raw":
            end = text.find(")" + match.group("delim") + '"', match.end())
            pos = len(text) if end < 0 else end + len(match.group("delim")) + 2
            out.append("<literal>")
            continue
        pos = match.end()
        if kind in ("string", "char", "number"):
            out.append("<literal>")
        elif kind == "pp":
            directives.append(match.group().replace("\\\n", " ").strip())
        elif kind in ("ident", "scope", "punct"):
            out.append(match.group())
    return out, directives


def leaked_macros(directives):
    defined = {}
    for line in directives:
        words = re.match(r"#\s*(define|undef)\s+([A-Za-z_][A-Za-z0-9_]*)", line)
        if not words:
            continue
        if words.group(1) == "define":
            defined[words.group(2)] = True
        else:
            defined.pop(words.group(2), None)
    return sorted(defined)


def skip_group(tokens, at, opening, closing):
    """The index after the group that opens at tokens[at]."""
    depth = 0
    for index in range(at, len(tokens)):
        if tokens[index] == opening:
            depth += 1
        elif tokens[index] == closing:
            depth -= 1
            if depth == 0:
                return index + 1
    return len(tokens)


def top_index(statement, wanted):
    """Where wanted stands outside every bracket of the statement, or -1."""
    depth = 0
    for index, token in enumerate(statement):
        if token in "([{":
            depth += 1
        elif token in ")]}":
            depth -= 1
        elif token == wanted and depth == 0:
            return index
    return -1


def without_prefixes(statement):
    """The statement without template heads, attributes and a leading
    export or inline word."""
    out, index = [], 0
    while index < len(statement):
        token = statement[index]
        if token == "template" and index + 1 < len(statement) and statement[index + 1] == "<":
            index = skip_group(statement, index + 1, "<", ">")
            continue
        if token == "[" and index + 1 < len(statement) and statement[index + 1] == "[":
            index = skip_group(statement, index, "[", "]")
            continue
        if token in ("alignas", "__attribute__", "Q_DECL_UNUSED", "Q_DECL_CONSTEXPR") and \
                index + 1 < len(statement) and statement[index + 1] == "(":
            index = skip_group(statement, index + 1, "(", ")")
            continue
        out.append(token)
        index += 1
    return out


def top_level_parts(statement):
    """The statement cut at its top-level commas (outside (), [], {} and,
    before any "=", <>)."""
    parts, part, depth, angle, seen_equals = [], [], 0, 0, False
    for token in statement:
        if token in "([{":
            depth += 1
        elif token in ")]}":
            depth -= 1
        elif token == "=" and depth == 0:
            seen_equals = True
        elif not seen_equals and token == "<":
            angle += 1
        elif not seen_equals and token == ">" and angle > 0:
            angle -= 1
        if token == "," and depth == 0 and angle == 0:
            parts.append(part)
            part, seen_equals = [], False
            continue
        part.append(token)
    parts.append(part)
    return parts


def declarator_name(part):
    """The name a declarator declares: the identifier before its first
    "(", "[", "=", "{" or ":" at the top level, or its last one; None for a
    qualified (member) name or an operator."""
    depth, angle, last, qualified = 0, 0, None, False
    for index, token in enumerate(part):
        if token == "<" and depth == 0:
            angle += 1
        elif token == ">" and depth == 0 and angle > 0:
            angle -= 1
        elif angle > 0:
            continue
        elif token == "(" and last is not None:
            break
        elif token == "(":
            # A declarator in parentheses, (*name)(...).
            depth += 1
        elif token == ")":
            depth -= 1
        elif token in ("[", "=", "{", ":", ";") and depth == 0:
            break
        elif token == "operator":
            return None
        elif re.match(r"[A-Za-z_]", token):
            qualified = index > 0 and part[index - 1] == "::"
            last = token
    if last is None or qualified or last in ("const", "constexpr", "static", "volatile", "override", "final"):
        return None
    return last


class Scanner:
    """The file-local names of one source, by the namespace that holds
    them ("" for the global one), or every name a header declares in its
    namespaces."""

    def __init__(self, tokens, every_name=False):
        self.tokens = tokens
        self.every_name = every_name
        # name -> (kind, text): kinds "name", "alias", "using"
        self.names = defaultdict(dict)
        self.directives = []  # (scope, namespace named)

    def add(self, scope, name, kind="name", text=""):
        if name and name != "<literal>":
            self.names[scope].setdefault(name, (kind, text))

    def scan(self):
        self.scope_body(0, [], False)
        return self

    def scope_body(self, at, scope, anonymous):
        """Reads namespace-scope declarations from tokens[at] to the "}"
        that ends the scope; returns the index after it."""
        statement = []
        index = at
        tokens = self.tokens
        while index < len(tokens):
            token = tokens[index]
            if token == "}":
                return index + 1
            if token == ";":
                self.declaration(statement, scope, anonymous)
                statement = []
                index += 1
                continue
            if token == "(" and not statement[1:] and statement and re.fullmatch(r"[A-Z][A-Z0-9_]+", statement[0]):
                end = skip_group(tokens, index, "(", ")")
                self.macro(statement[0], tokens[index + 1:end - 1], scope)
                statement = []
                index = end
                continue
            if token == "{":
                index = self.opening(statement, index, scope, anonymous)
                statement = []
                continue
            statement.append(token)
            index += 1
        return index

    def opening(self, statement, index, scope, anonymous):
        """A "{" at namespace scope: a namespace, a linkage block, a type,
        a function body or an initializer. Returns where reading goes on."""
        head = without_prefixes(statement)
        words = [t for t in head if t != "inline"]
        if words[:1] == ["namespace"]:
            names = [t for t in words[1:] if t != "::"]
            if not names:
                return self.scope_body(index + 1, scope, True)
            if anonymous or self.every_name:
                self.add(self.key(scope), names[0])
            return self.scope_body(index + 1, scope + names, anonymous)
        if words[:1] == ["extern"] and len(words) <= 2:
            return self.scope_body(index + 1, scope, anonymous)
        typedef = words[:1] == ["typedef"]
        core = words[1:] if typedef else words
        core = [t for t in core if t not in ("static", "const", "constexpr", "volatile")]
        if core[:1] and core[0] in KEYWORDS_TYPE and "(" not in core and top_index(core, "=") < 0:
            return self.type_definition(core, index, scope, anonymous, typedef, statement)
        end = skip_group(self.tokens, index, "{", "}")
        if self.is_function(head):
            self.declaration(head, scope, anonymous, function=True)
            return end
        # An initializer: the declaration ends at its ";".
        rest_end = end
        while rest_end < len(self.tokens) and self.tokens[rest_end] != ";":
            rest_end = skip_group(self.tokens, rest_end, "{", "}") if self.tokens[rest_end] == "{" else rest_end + 1
        self.declaration(head + ["{", "}"] + self.tokens[end:rest_end], scope, anonymous)
        return rest_end + 1

    @staticmethod
    def is_function(head):
        """A head that ends in a parameter list (and qualifiers, a trailing
        return type or a constructor's initializers): a function body."""
        if top_index(head, "=") >= 0:
            return False
        depth = 0
        for token in head:
            if token == "(":
                depth += 1
            elif token == ")":
                depth -= 1
                if depth == 0:
                    return True
        return False

    def type_definition(self, core, index, scope, anonymous, typedef, statement):
        keyword = core[0]
        after = core[1:]
        scoped_enum = keyword == "enum" and after[:1] and after[0] in ("class", "struct")
        if scoped_enum:
            after = after[1:]
        name = None
        for position, token in enumerate(after):
            if token in (":", "final"):
                break
            if re.match(r"[A-Za-z_]", token):
                name = None if position > 0 and after[position - 1] == "::" else token
        # A type defined at namespace scope in a source is its own, and
        # "struct Outer::Inner {" is a member's.
        qualified = "::" in (after[:after.index(":")] if ":" in after else after)
        if name and not qualified:
            self.add(self.key(scope), name)
        end = skip_group(self.tokens, index, "{", "}")
        if keyword == "enum" and not scoped_enum and not qualified:
            self.enumerators(index + 1, end - 1, scope)
        # Declarators after the body: "} name;" or a typedef's names.
        rest_end = end
        while rest_end < len(self.tokens) and self.tokens[rest_end] != ";":
            rest_end += 1
        trailing = self.tokens[end:rest_end]
        if trailing:
            if typedef:
                for part in top_level_parts(trailing):
                    self.add(self.key(scope), declarator_name(part), "alias", " ".join(statement))
            elif anonymous or self.every_name or "static" in statement or "const" in statement:
                for part in top_level_parts(trailing):
                    self.add(self.key(scope), declarator_name(part))
        return rest_end + 1

    def enumerators(self, start, stop, scope):
        expect = True
        index = start
        while index < stop:
            token = self.tokens[index]
            if token in "([{":
                index = skip_group(self.tokens, index, token, {"(": ")", "[": "]", "{": "}"}[token])
                continue
            if token == ",":
                expect = True
            elif expect and re.match(r"[A-Za-z_]", token):
                self.add(self.key(scope), token)
                expect = False
            index += 1

    def macro(self, name, arguments, scope):
        if name not in DECLARING_MACROS:
            return
        which = DECLARING_MACROS[name]
        if which is None:
            self.add("", "%s(%s)" % (name, "".join(arguments)))
        elif isinstance(which, str):
            self.add(self.key(scope), which + "".join(arguments))
        else:
            parts = top_level_parts(arguments)
            if which < len(parts):
                self.add(self.key(scope), "".join(parts[which]))

    def declaration(self, statement, scope, anonymous, function=False):
        head = without_prefixes(statement)
        if not head:
            return
        words = [t for t in head if t != "inline"]
        if words[:2] == ["using", "namespace"]:
            self.directives.append((scope, [t for t in words[2:] if t != "::"]))
            return
        if words[:1] == ["using"]:
            if "=" in words:
                self.add(self.key(scope), words[1], "alias", " ".join(words[words.index("=") + 1:]))
            else:
                # A using-declaration repeated elsewhere names the same thing.
                self.add(self.key(scope), words[-1], "using", " ".join(words[1:]))
            return
        if words[:1] == ["namespace"] and "=" in words:
            self.add(self.key(scope), words[1], "alias", " ".join(words[3:]))
            return
        if words[:1] == ["typedef"]:
            for part in top_level_parts(words[1:]):
                name = declarator_name(part)
                self.add(self.key(scope), name, "alias", " ".join(words))
            return
        if words[:1] in (["static_assert"], ["extern"], ["friend"]) or words[0] in ("public", "private", "protected"):
            return
        if words[0] in KEYWORDS_TYPE and len(words) <= 3 and "(" not in words:
            # A forward declaration names nothing of its own.
            return
        equals = top_index(words, "=")
        decl_words = words[:equals] if equals >= 0 else words
        is_static = "static" in words[:1] or words[:2] == ["constexpr", "static"]
        internal_const = ("const" in decl_words or "constexpr" in decl_words) and not function \
            and not self.looks_like_function_declaration(words)
        if not (anonymous or self.every_name or is_static or internal_const):
            return
        for part in top_level_parts(words):
            self.add(self.key(scope), declarator_name(part))
            if function:
                break

    @staticmethod
    def looks_like_function_declaration(words):
        """"const T f(args);": a function that returns a constant, whose
        parameter list holds a type or nothing."""
        if top_index(words, "=") >= 0 or "(" not in words:
            return False
        at = words.index("(")
        inside = words[at + 1:skip_group(words, at, "(", ")") - 1]
        return not inside or any(t in inside for t in ("const", "int", "bool", "&", "*", "QString", "qreal", "double"))

    @staticmethod
    def key(scope):
        return "::".join(scope)


def read(path):
    with open(path, encoding="utf-8", errors="replace") as handle:
        return handle.read()


def header_names(root):
    """Every name a header under root declares at namespace scope, by
    scope, with the headers that declare it; macros it leaves defined
    count in the global scope."""
    names = defaultdict(lambda: defaultdict(set))
    includes_of = {}
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = sorted(d for d in subfolders if d not in SKIPPED_FOLDERS and not d.startswith("build"))
        for file in files:
            if not file.endswith((".h", ".hpp")):
                continue
            path = os.path.join(folder, file)
            tokens, directives = tokens_of(read(path))
            scanner = Scanner(tokens, every_name=True).scan()
            for scope, declared in scanner.names.items():
                for name in declared:
                    names[scope][name].add(path)
            for macro in leaked_macros(directives):
                names[""][macro].add(path)
            includes_of[path] = included_headers(directives)
    return names, includes_of


class HeaderFinder:
    """The project headers an include names, and all they include in turn."""

    def __init__(self, includes_of):
        self.includes_of = includes_of
        self.found = {}

    def headers(self, name):
        if name not in self.found:
            self.found[name] = [h for h in self.includes_of if includes(h, [name])]
        return self.found[name]

    def closure(self, named):
        seen, waiting = set(), list(named)
        while waiting:
            for header in self.headers(waiting.pop()):
                if header not in seen:
                    seen.add(header)
                    waiting.extend(self.includes_of[header])
        return seen


def included_headers(directives):
    """The headers a file names in its quoted includes, as written."""
    found = set()
    for line in directives:
        match = re.match(r'#\s*include\s*"([^"]+)"', line)
        if match:
            found.add(match.group(1))
    return found


def includes(header, named):
    """Whether one of the includes named reaches header."""
    return any(header == n or header.endswith(os.sep + n) or header.endswith("/" + n) for n in named)


def main(arguments):
    if len(arguments) not in (2, 3):
        print(__doc__)
        return 2
    listing = arguments[1]
    base = os.path.dirname(os.path.abspath(listing))
    root = arguments[2] if len(arguments) == 3 else base
    targets = defaultdict(list)
    for line in read(listing).splitlines():
        if line.strip() and not line.startswith("#"):
            target, source = line.split(None, 1)
            targets[target].append(os.path.join(base, source.strip()))
    declared, includes_of = header_names(root)
    finder = HeaderFinder(includes_of)
    faults = []
    for target in sorted(targets):
        held = defaultdict(dict)  # (scope, name) -> {source: (kind, text)}
        imported = defaultdict(dict)  # (scope, name) -> {source: namespace}
        read_sources = [(source, tokens_of(read(source))) for source in targets[target]]
        # The headers a batch-mate may bring: all the target's sources include.
        reachable = finder.closure(set().union(*(included_headers(d) for _, (_, d) in read_sources)))
        for source, (tokens, directives) in read_sources:
            shown = os.path.relpath(source, root)
            for macro in leaked_macros(directives):
                faults.append("%s: macro left defined at the end of %s: %s" % (target, shown, macro))
            scanner = Scanner(tokens).scan()
            named = included_headers(directives)
            for scope, names in scanner.names.items():
                for name, entry in names.items():
                    held[(scope, name)][shown] = entry
                    # A batch-mate may include the header that declares
                    # the same name where this source does not.
                    label = "::".join(part for part in (scope, name) if part)
                    for header in sorted(declared.get(scope, {}).get(name, set()) & reachable):
                        if entry[0] != "using" and not includes(header, named):
                            faults.append("%s: file-local name also declared by %s: %s in %s"
                                          % (target, os.path.relpath(header, root), label, shown))
            for scope, namespace_named in scanner.directives:
                for start in range(len(scope), -1, -1):
                    namespace = "::".join(scope[:start] + namespace_named)
                    if namespace in declared:
                        for name in declared[namespace]:
                            imported[("::".join(scope), name)][shown] = namespace
                        break
        for key in sorted(held):
            sources = held[key]
            label = "::".join(part for part in key if part)
            if len(sources) > 1:
                entries = set(sources.values())
                same = len(entries) == 1 and next(iter(entries))[0] in ("alias", "using")
                if not same:
                    faults.append("%s: file-local name repeats: %s in %s" % (target, label, " ".join(sorted(sources))))
            for source, namespace in sorted(imported.get(key, {}).items()):
                others = sorted(s for s in sources if s != source and sources[s][0] != "using")
                if others:
                    faults.append("%s: file-local name met by using namespace %s in %s: %s in %s"
                                  % (target, namespace, source, label, " ".join(others)))
    for fault in faults:
        print(fault)
    if faults:
        print("%d file-local name fault(s): a unity batch that puts these sources together does not compile"
              % len(faults))
        return 1
    print("no file-local name repeats in %d unity target(s), %d sources"
          % (len(targets), sum(len(s) for s in targets.values())))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

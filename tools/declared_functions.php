<?php
// Prints the functions declared outside classes in every PHP file under a
// folder, lower case, one a line (for tools/known_functions.sh).
// Usage: php tools/declared_functions.php FOLDER
$names = [];
$it = new RecursiveIteratorIterator(new RecursiveDirectoryIterator($argv[1], FilesystemIterator::SKIP_DOTS));
foreach ($it as $file) {
    if (substr($file, -4) !== '.php') continue;
    $tokens = @token_get_all(file_get_contents($file));
    $depth = 0; $classDepths = []; $classPending = false;
    for ($i = 0; $i < count($tokens); $i++) {
        $t = $tokens[$i];
        if ($t === '{' || (is_array($t) && ($t[0] === T_CURLY_OPEN || $t[0] === T_DOLLAR_OPEN_CURLY_BRACES))) {
            $depth++;
            if ($classPending && $t === '{') { $classDepths[] = $depth; $classPending = false; }
        } elseif ($t === '}') {
            if ($classDepths && end($classDepths) === $depth) array_pop($classDepths);
            $depth--;
        } elseif (is_array($t) && in_array($t[0], [T_CLASS, T_INTERFACE, T_TRAIT])) {
            $classPending = true;
        } elseif (is_array($t) && $t[0] === T_FUNCTION && !$classDepths) {
            for ($j = $i + 1; $j < count($tokens); $j++) {
                $u = $tokens[$j];
                if (is_array($u) && $u[0] === T_WHITESPACE) continue;
                if ($u === '&') continue;
                if (is_array($u) && $u[0] === T_STRING) $names[strtolower($u[1])] = true;
                break;
            }
        }
    }
}
ksort($names);
echo implode("\n", array_keys($names)), "\n";

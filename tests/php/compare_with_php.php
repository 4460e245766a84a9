<?php
// Runs seeded random template PHP both through PHP itself, with DedeCMS's
// own helper files, and through our evaluator (php_compare_driver), and
// compares what each prints. The cases keep to what PHP 7 and PHP 8 agree
// on, so that the PHP at hand answers for PHP 7; a case PHP 8 refuses with
// an error (where PHP 7 warned) is skipped.
//
//   php -n compare_with_php.php DRIVER
//
// DedeCMS's source is read from $DEDE_RENDER_WORK/site (the reference
// site's work folder); without it the script exits 77 (skipped).
if ($argc < 2) {
    fwrite(STDERR, "usage: php -n compare_with_php.php DRIVER\n");
    exit(2);
}
$driver = $argv[1];
$work = getenv('DEDE_RENDER_WORK');
$include = $work ? "$work/site/include" : '';
if ($include === '' || !is_file("$include/helpers/string.helper.php")) {
    fwrite(STDERR, "compare_with_php: no DedeCMS source (set DEDE_RENDER_WORK to the reference site's work folder)\n");
    exit(77);
}
define('DEDEINC', $include);
$cfg_cli_time = 8;
$cfg_soft_lang = 'utf-8';
date_default_timezone_set('Etc/GMT-8');  // what DedeCMS's common.inc.php sets for $cfg_cli_time = 8
foreach (['helpers/time.helper.php', 'helpers/string.helper.php', 'helpers/filter.helper.php',
          'helpers/channelunit.helper.php', 'taglib/feedback.lib.php'] as $file) {
    require_once "$include/$file";
}

// DedeCMS's steps for function="…" and runphp (dedetag.class.php's EvalFunc
// and RunPHP): @me becomes a variable, the code runs with eval(), and a
// function's empty() result prints as "".
function as_function($code, $me) {
    $DedeFieldValue = $me;
    $code = str_replace('{"', '["', $code);
    $code = str_replace('"}', '"]', $code);
    $code = preg_replace("/'@me'|\"@me\"|@me/i", '$DedeFieldValue', $code);
    try {
        @eval('$DedeFieldValue = ' . $code . ';');
    } catch (Throwable $e) {
        return null;
    }
    return empty($DedeFieldValue) ? '' : (is_array($DedeFieldValue) ? 'array' : (string)$DedeFieldValue);
}

function as_runphp($code, $me) {
    $DedeMeValue = $me;
    $code = preg_replace("/'@me'|\"@me\"|@me/i", '$DedeMeValue', $code);
    try {
        @eval($code);
    } catch (Throwable $e) {
        return null;
    }
    return is_array($DedeMeValue) ? 'array' : (string)$DedeMeValue;
}

function pick(array $a) { return $a[mt_rand(0, count($a) - 1)]; }

function random_text(array $pieces, $most) {
    $s = '';
    for ($i = mt_rand(0, $most); $i > 0; $i--) $s .= pick($pieces);
    return $s;
}

// htmlspecialchars is called with its flags: PHP 8.1 changed the default.
// Numbers, numeric strings, null and booleans: PHP 7 and 8 compare and add
// them alike (they differ on strings that are not numeric).
$atoms = ['0', '1', '-1', '7', '-5', '9223372036854775807', '2.5', '-0.5', '1e3', '0.1', '3.0', '1.0E+25',
          '0.30000000000000004', '"12"', '"1.5"', '"0"', '" 3"', '"1e2"', '"-0"', '"10"', '"9"', 'null', 'true', 'false',
          '(int)"12.7"', '(float)"-0"', '(string)2.50', '(bool)"0"'];
$operators = ['+', '-', '*', '/', '%', '**', '==', '!=', '<', '>', '<=', '>=', '===', '!==', '<=>', '&&', '||'];
function expression($depth) {
    global $atoms, $operators;
    if ($depth === 0 || mt_rand(0, 9) < 3) return pick($atoms);
    switch (mt_rand(0, 9)) {
        case 0: return '(' . expression($depth - 1) . ' ? ' . expression($depth - 1) . ' : ' . expression($depth - 1) . ')';
        case 1: return '(' . expression($depth - 1) . ' ?: ' . expression($depth - 1) . ')';
        case 2: return '(!' . expression($depth - 1) . ')';
        case 3: return '(-' . expression($depth - 1) . ')';
        default: return '(' . expression($depth - 1) . ' ' . pick($operators) . ' ' . expression($depth - 1) . ')';
    }
}

mt_srand(28);
$cases = [];  // [kind, utf8, code, me]
for ($i = 0; $i < 1500; $i++) {
    $cases[] = ['r', true, '@me = ' . expression(3) . " . '|' . " . expression(2) . " . '|' . @me;", pick(['', '0', '12', '1.5', 'x'])];
}
for ($i = 0; $i < 400; $i++) {
    $v = mt_rand(-1000000, 1000000) / pick([1, 7, 1000, 3.0e-9, 1.7e12]);
    $cases[] = ['r', true, '@me = ' . var_export($v, true) . ' . "|" . (' . var_export($v, true) . ' * 1e-7);', ''];
}
$letters = 'd D j l N S w z W F m M n t L o Y y a A B g G h H i s u v e I O P T Z c r U \\Y';
for ($i = 0; $i < 400; $i++) {
    $t = mt_rand(0, 9) < 8 ? mt_rand(-2208988800, 4102444800) : mt_rand(-62135596800, 253402300799);
    $cases[] = ['f', true, pick(["MyDate('$letters', @me)", "date('$letters', @me)", 'GetDateMk(@me)', 'GetDateTimeMk(@me)',
                                  "strftime('%Y-%m-%d %H:%M:%S %a %b %e %j %p', @me)"]), (string)$t];
}
$html = ['中', '文', 'a', 'b', ' ', '<p>', '</p>', '<b class="x">', '&nbsp;', '&amp', '&#39;', '<!--c-->', '<script>x</script>',
         '<style>y</style>', '　', "\t", "\n", '<', '>', '&', ';', '字符', '<br/>', "\x01", 'é', "'", '"', '\\'];
for ($i = 0; $i < 600; $i++) {
    $n = mt_rand(0, 20);
    $s = mt_rand(0, 6);
    $cases[] = ['f', true, pick(["cn_substr(@me, $n, $s)", "cn_substr(@me, $n)", 'html2text(@me)', 'Html2Text(@me, 1)',
                                  "cn_substrR(@me, $n)", 'Text2Html(@me)', "jsTrim(@me, $n)", 'RemoveXSS(@me)',
                                  'htmlspecialchars(@me, ENT_COMPAT)', 'htmlspecialchars(@me, ENT_QUOTES)', 'dede_htmlspecialchars(@me)', 'strip_tags(@me)', 'strlen(@me)',
                                  "substr(@me, $s, $n)", "substr(@me, -$s)", 'trim(@me)', "str_replace('a', 'b', @me)",
                                  'nl2br(@me)', 'addslashes(@me)', 'stripslashes(@me)', 'urlencode(@me)', 'Quote_replace(@me)']),
                 random_text($html, 14)];
}
$gbk = ["\xd6\xd0", "\xce\xc4", 'A', 'b', ' ', "\x80", "\x81", "\xff", "\xa1\xa1", '<p>', '&nbsp;', "\xd6"];
for ($i = 0; $i < 400; $i++) {
    $n = mt_rand(0, 14);
    // Not html2text: the GBK edition spells its ideographic space in GBK, this source in UTF-8.
    $cases[] = ['f', false, pick(["cn_substr(@me, $n, " . mt_rand(0, 6) . ')', "cn_substr(@me, $n)"]),
                random_text($gbk, 12)];
}
$xss = ['java', 'script', 'on', 'click', '&#', 'x', 'X', '0', '00', '9', 'a', ';', '&#x09;', '&#10;', '&#0000009;', '&#106;',
        '&#X6A;', '<', '"', ',', "\x1a", 'title', 'style', 'frame', 'set', 'meta', 'xml', '|', 'base', 'onload', 'expres', 'sion'];
for ($i = 0; $i < 300; $i++) $cases[] = ['f', true, 'RemoveXSS(@me)', random_text($xss, 14)];
for ($i = 0; $i < 500; $i++) {
    $v = var_export(round(mt_rand(-10000000, 10000000) / pick([1000, 7, 1, 100003]), mt_rand(0, 6)), true);
    $d = mt_rand(0, 4);
    $cases[] = ['f', true, pick(["number_format($v, $d)", "number_format($v)", "number_format($v, $d, ',', '.')", "round($v, $d)",
                                  "round($v)", "sprintf('%.{$d}f|%08.{$d}f|%e|%d|%5s|%-6s|%x', $v, $v, $v, $v, $v, $v, $v)",
                                  "intval($v)", "abs($v)", "floor($v)", "ceil($v)", "max($v, 3, '7')", "str_pad($v, 12, '*', STR_PAD_BOTH)",
                                  'GetRankStar(' . var_export(mt_rand(-20, 80) / 10, true) . ')']), ''];
}

$input = '';
foreach ($cases as $c) {
    $input .= $c[0] . ' ' . ($c[1] ? '1' : '0') . ' ' . ($c[2] === '' ? '-' : bin2hex($c[2])) . ' ' . ($c[3] === '' ? '-' : bin2hex($c[3])) . "\n";
}
// Through a file, so that neither side waits on a full pipe.
$file = tempnam(sys_get_temp_dir(), 'php_compare');
file_put_contents($file, $input);
$output = shell_exec(escapeshellarg($driver) . ' < ' . escapeshellarg($file));
unlink($file);
if (!is_string($output)) {
    fwrite(STDERR, "compare_with_php: cannot run $driver\n");
    exit(2);
}
$lines = explode("\n", trim($output));
if (count($lines) !== count($cases)) {
    fwrite(STDERR, 'compare_with_php: the driver answered ' . count($lines) . ' of ' . count($cases) . " cases\n");
    exit(1);
}

$compared = 0;
$skipped = 0;
$unevaluated = 0;  // refused with a reason: the preview marks them, they print nothing wrong
$differences = [];
foreach ($cases as $k => $c) {
    $cfg_soft_lang = $c[1] ? 'utf-8' : 'gbk';
    $php = $c[0] === 'r' ? as_runphp($c[2], $c[3]) : as_function($c[2], $c[3]);
    if ($php === null) {
        $skipped++;
        continue;
    }
    $compared++;
    list($hex, $evaluated) = explode(' ', $lines[$k]);
    $ours = $hex === '-' ? '' : hex2bin($hex);
    if ($evaluated !== '1') {
        $unevaluated++;
    } elseif ($ours !== $php) {
        $differences[] = sprintf("%s %s with @me = %s (hex %s)\n    PHP:  %s\n    ours: %s", $c[0] === 'r' ? 'runphp' : 'function',
                                 $c[2], json_encode($c[3]), bin2hex($c[3]), json_encode($php), json_encode($ours));
    }
}
printf("compare_with_php: %d cases compared, %d skipped (PHP 8 stops where PHP 7 warned), %d not evaluated, %d differ\n",
       $compared, $skipped, $unevaluated, count($differences));
foreach (array_slice($differences, 0, 20) as $d) echo $d, "\n";
exit(count($differences) === 0 ? 0 : 1);

#pragma once

/// How elements look before a page has its say.
inline constexpr char kDefaultStyleSheet[] = R"css(
html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, hr, pre, blockquote, center, form, address,
header, footer, main, nav, section, article, aside, figure, figcaption { display: block }
head, title, meta, link, base, style, script, template, iframe, object, embed, [hidden] { display: none }

html { width: 100%; height: 100%; position: relative }
body { margin: 8px }
p, ul, ol, dl, pre { margin: 1em 0 }
blockquote, figure { margin: 1em 40px }
dd { margin-left: 40px }
center, th, caption { text-align: center }
hr { margin: 0.5em 0; border-top: 1px solid #ccc }
br { display: inline-block }
img { display: inline-block }

h1, h2, h3, h4, h5, h6, b, strong, th { font-weight: bold }
h1, h2, h3, h4, h5, h6 { margin: 0.8em 0 }
h1 { font-size: 2em }
h2 { font-size: 1.5em }
h3 { font-size: 1.2em }
small, sub, sup { font-size: 0.8em }
sub { vertical-align: sub }
sup { vertical-align: super }
i, em, cite, address { font-style: italic }
u, ins { text-decoration: underline }
s, del { text-decoration: line-through }
pre, code, kbd, samp { font-family: monospace }
pre { white-space: pre }
a[href] { color: #1f6fb5; text-decoration: underline }

ul, ol { padding-left: 40px }
ul { list-style-type: disc }
ol { list-style-type: decimal }
li { display: list-item }
li ul, li ol { margin: 0 }

table { display: table; border-collapse: separate; border-spacing: 2px }
caption { display: table-caption }
thead { display: table-header-group }
tbody { display: table-row-group }
tfoot { display: table-footer-group }
tr { display: table-row }
td, th { display: table-cell; padding: 1px; vertical-align: middle }
)css";

\i dokumenti/fiskalnibrojzadnji.sql
\i dokumenti/fiskalnibrojaczadnjibroj.sql
\i fiskal/fiskalnibrojzadnji.sql
\i fiskal/fiskalnibrojaczadnjibroj.sql
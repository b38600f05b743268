\i fiskal/fiskalnibrojzadnji.sql


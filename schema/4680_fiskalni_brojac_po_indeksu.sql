\i dokumenti/fiskalnibrojzadnji.sql


\i dokumenti/fiskalnibrojaczadnjibroj.sql

\i funkcije/fiskalniracunstavke.sql

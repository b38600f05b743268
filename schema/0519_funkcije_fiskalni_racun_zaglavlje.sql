\i funkcije/fiskalniracunzaglavlje.sql

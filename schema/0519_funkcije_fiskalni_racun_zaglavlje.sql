\i fiskal/fiskalniracunzaglavlje.sql

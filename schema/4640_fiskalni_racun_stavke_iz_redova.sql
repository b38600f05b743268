\i fiskal/fakturiranjestavkezarekapitulaciju.sql

\i fiskal/fiskalniracunstavkeprodaje.sql


\i dokumenti/fakturiranjestavkezarekapitulaciju.sql

\i dokumenti/fiskalniracunstavkeprodaje.sql


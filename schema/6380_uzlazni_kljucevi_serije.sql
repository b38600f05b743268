-- The keys of a posting run's vouchers, items, book rows and links made from one ascending key per
-- statement.
\i osnova/uzlazniidserije.sql

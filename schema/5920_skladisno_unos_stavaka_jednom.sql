-- New sales and stock lines: the cancelled documents' check runs inside the levels' statement
-- trigger (trgFakturiranjeStavkeUnosStanje), after the levels as it ran after them before, so
-- that an insert starts one statement trigger less.
DROP TRIGGER IF EXISTS trgFakturiranjeStavkeUnosStorno ON FakturiranjeStavke;
